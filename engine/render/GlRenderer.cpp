/*
 * Draws a frame from the scene and the paint list. DrawFrame() lets the paint handlers fill the
 * list, draws every camera (sky, opaque meshes, blended items, effects, world quads) and puts the
 * screen layers on top at full resolution. With a render scale below 1 the cameras draw into a
 * smaller off-screen target that is stretched over the window first. Meshes and textures are
 * copied to the GPU when first drawn and cached by address, with a version and a life token to
 * tell stale copies. Initialise() must have succeeded, and the same GL context must be current for
 * every call.
 */
#include "engine/render/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/EffectGeometry.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PaintList.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {
namespace {

// The attribute locations match the pointers set in Upload(). Normals go through their own matrix
// and are normalised only in the fragment shader, because interpolation changes their length.
const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel, uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vWorld; out vec3 vNormal; out vec2 vUv;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz; vNormal = uNormalMatrix * aNormal; vUv = aUv;
  gl_Position = uViewProjection * world;
})";

// A point light fades with the square of the remaining range: at distance 5 of range 10, fade is
// 0.5 and the light counts 0.25. Linear fog from 10 to 50 is 0.5 at distance 30; exponential fog
// of density 0.02 is about 0.63 at distance 50. Fog also covers unlit surfaces and leaves alpha
// alone.
const char* kMeshFragment = R"(#version 330 core
in vec3 vWorld; in vec3 vNormal; in vec2 vUv;
uniform vec4 uColor; uniform sampler2D uMainTex; uniform vec4 uTilingOffset;
uniform int uLit; uniform vec3 uAmbient;
uniform int uLightCount; uniform int uLightPoint[4];
uniform vec3 uLightDirection[4]; uniform vec3 uLightPosition[4]; uniform vec3 uLightColor[4]; uniform float uLightRange[4];
uniform vec3 uCameraPosition; uniform int uFogMode; uniform vec3 uFogColor; uniform vec3 uFogParams;
out vec4 fragColor;
void main() {
  vec4 base = uColor * texture(uMainTex, vUv * uTilingOffset.xy + uTilingOffset.zw);
  vec3 color = base.rgb;
  if (uLit == 1) {
    vec3 n = normalize(vNormal);
    vec3 light = uAmbient;
    for (int i = 0; i < uLightCount; ++i) {
      if (uLightPoint[i] == 1) {
        vec3 d = uLightPosition[i] - vWorld;
        float fade = clamp(1.0 - length(d) / uLightRange[i], 0.0, 1.0);
        light += uLightColor[i] * max(dot(n, normalize(d)), 0.0) * fade * fade;
      } else {
        light += uLightColor[i] * max(dot(n, -uLightDirection[i]), 0.0);
      }
    }
    color *= light;
  }
  float distance = length(vWorld - uCameraPosition);
  float fog = 0.0;
  if (uFogMode == 1) fog = clamp((distance - uFogParams.x) / max(uFogParams.y - uFogParams.x, 0.0001), 0.0, 1.0);
  if (uFogMode == 2) fog = 1.0 - exp(-uFogParams.z * distance);
  fragColor = vec4(mix(color, uFogColor, fog), base.a);
})";

// One triangle covering the screen; the direction of each pixel picks the sky's colour.
const char* kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
  vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
  vNdc = p; gl_Position = vec4(p, 1.0, 1.0);
})";

// Unprojects the pixel on the near and far planes; their difference is the view direction, free of
// the camera's position. A level direction gives the pure horizon colour. In a panorama, looking
// level along +Z reads the centre (0.5, 0.5), and a rotation of 90 moves that to u = 0.25.
const char* kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uSkyColor, uHorizonColor, uGroundColor;
uniform int uHasPanorama; uniform sampler2D uPanorama; uniform float uRotation;
out vec4 fragColor;
void main() {
  vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
  vec4 near = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
  vec3 d = normalize(far.xyz / far.w - near.xyz / near.w);
  vec3 c = d.y >= 0.0 ? mix(uHorizonColor, uSkyColor, pow(d.y, 0.6)) : mix(uHorizonColor, uGroundColor, pow(-d.y, 0.4));
  if (uHasPanorama == 1) {
    float u = atan(d.x, d.z) / 6.2831853 + 0.5 - uRotation / 360.0;
    float v = asin(clamp(d.y, -1.0, 1.0)) / 3.1415927 + 0.5;
    c = texture(uPanorama, vec2(u, v)).rgb;
  }
  fragColor = vec4(c, 1.0);
})";

// Positions arrive in world units or in pixels; uMatrix alone decides which, so sprites, effects
// and screen layers share this program.
const char* kQuadVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv; out vec4 vColor;
void main() { vUv = aUv; vColor = aColor; gl_Position = uMatrix * vec4(aPosition, 1.0); })";

const char* kQuadFragment = R"(#version 330 core
in vec2 vUv; in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); })";

// Uploaded as raw bytes: nine floats, with uv starting at float 3 and colour at float 5. The order
// must match the attribute pointers in Initialise() and both places that fill it.
struct QuadVertex {
  float x, y, z, u, v, r, g, b, a;
};

// Returns 0 after logging the driver's message, and 0 is never a valid shader name, so callers can
// test for it. The name is used only in the log.
GLuint Compile(GLenum kind, const char* source, const char* name) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char text[2048] = {};
    glGetShaderInfoLog(shader, sizeof text, nullptr, text);
    Log::Error(std::string("Shader ") + name + " did not compile: " + text);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

GLuint Link(const char* vertex, const char* fragment, const char* name) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertex, name), fs = Compile(GL_FRAGMENT_SHADER, fragment, name);
  if (!vs || !fs) return 0;
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // A shader attached to a program is only marked for deletion here; GL frees it together with the
  // program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char text[2048] = {};
    glGetProgramInfoLog(program, sizeof text, nullptr, text);
    Log::Error(std::string("Shader ") + name + " did not link: " + text);
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

// A uniform the compiler dropped as unused gives -1, which the glUniform calls silently ignore.
GLint U(GLuint program, const char* name) { return glGetUniformLocation(program, name); }

Vector3 Rgb(Color c) { return {c.r, c.g, c.b}; }

// The default particle: white, opaque in the middle and fading smoothly to nothing at the rim.
std::vector<std::uint8_t> SoftDot(int size) {
  // Every byte starts at 255, so the loop has only alpha to write.
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size * size * 4), 255);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Maps the pixel's centre to -1..1: with size 32, x = 0 gives about -0.97 and x = 16 gives
      // about 0.03. Corners lie beyond radius 1 and clamp to zero.
      const float dx = (x + 0.5f) / size * 2 - 1, dy = (y + 0.5f) / size * 2 - 1;
      const float edge = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
      // Doubling the edge keeps the inner half of the radius opaque; the cubic below smooths the
      // rest. At radius 0.75, edge is 0.25 and alpha 0.5, and the stored byte is 127.
      const float alpha = std::clamp(edge * 2.0f, 0.0f, 1.0f);
      rgba[static_cast<std::size_t>((y * size + x) * 4 + 3)] = static_cast<std::uint8_t>(alpha * alpha *
                                                                                         (3 - 2 * alpha) * 255);
    }
  return rgba;
}

}  // namespace

// One renderer queued for one camera. It lives only within DrawCamera(), and its shared pointer
// keeps the mesh alive until it is drawn.
struct GlRenderer::DrawItem {
  const Renderer* renderer = nullptr;
  std::shared_ptr<Mesh> mesh;  // null for a sprite
  float distance = 0;
  int queue = RenderQueue::Geometry;
};

// The context that made these objects must be current. GL ignores the name 0 in these deletes, so
// parts that were never created need no checks.
GlRenderer::~GlRenderer() {
  for (auto& [mesh, gpu] : _meshes) {
    glDeleteVertexArrays(1, &gpu.vao);
    glDeleteBuffers(1, &gpu.vbo);
    glDeleteBuffers(1, &gpu.ebo);
  }
  for (auto& [texture, gpu] : _textures) glDeleteTextures(1, &gpu.id);
  glDeleteTextures(1, &_whiteTexture);
  glDeleteTextures(1, &_particleTexture);
  glDeleteVertexArrays(1, &_skyVao);
  glDeleteVertexArrays(1, &_quadVao);
  glDeleteBuffers(1, &_quadVbo);
  glDeleteProgram(_meshProgram);
  glDeleteProgram(_skyProgram);
  glDeleteProgram(_quadProgram);
  glDeleteFramebuffers(1, &_sceneFbo);
  glDeleteRenderbuffers(1, &_sceneColor);
  glDeleteRenderbuffers(1, &_sceneDepth);
}

// Keeps the object names and replaces only their storage when the size changes. Renderbuffers are
// enough because the scene is blitted from here and never sampled. It returns early when the size
// is unchanged, so the caller has to bind the framebuffer itself.
void GlRenderer::EnsureSceneTarget(int width, int height) {
  if (_sceneFbo && width == _sceneWidth && height == _sceneHeight) return;
  if (!_sceneFbo) {
    glGenFramebuffers(1, &_sceneFbo);
    glGenRenderbuffers(1, &_sceneColor);
    glGenRenderbuffers(1, &_sceneDepth);
  }
  glBindRenderbuffer(GL_RENDERBUFFER, _sceneColor);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, _sceneDepth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, _sceneFbo);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _sceneColor);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _sceneDepth);
  _sceneWidth = width;
  _sceneHeight = height;
}

// Returns false if any program failed, before any buffer or texture is made.
bool GlRenderer::Initialise() {
  _meshProgram = Link(kMeshVertex, kMeshFragment, "mesh");
  _skyProgram = Link(kSkyVertex, kSkyFragment, "sky");
  _quadProgram = Link(kQuadVertex, kQuadFragment, "quad");
  if (!_meshProgram || !_skyProgram || !_quadProgram) return false;

  // Has no attributes, since the sky shader builds its corners from the vertex number, but a core
  // profile still needs a vertex array bound to draw.
  glGenVertexArrays(1, &_skyVao);
  glGenVertexArrays(1, &_quadVao);
  glGenBuffers(1, &_quadVbo);
  glBindVertexArray(_quadVao);
  glBindBuffer(GL_ARRAY_BUFFER, _quadVbo);
  // The vertex array remembers these pointers along with _quadVbo. Later glBufferData calls refill
  // the same buffer, so the pointers stay valid.
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), reinterpret_cast<void*>(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), reinterpret_cast<void*>(5 * sizeof(float)));
  glBindVertexArray(0);

  // Multiplying by white leaves a colour unchanged, so untextured surfaces use the same shaders as
  // textured ones.
  const std::uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &_whiteTexture);
  glBindTexture(GL_TEXTURE_2D, _whiteTexture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  // The default minifying filter expects mipmaps; with a single level the texture would be
  // incomplete and not sample as white.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

  constexpr int kDotSize = 32;
  const std::vector<std::uint8_t> dot = SoftDot(kDotSize);
  glGenTextures(1, &_particleTexture);
  glBindTexture(GL_TEXTURE_2D, _particleTexture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kDotSize, kDotSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, dot.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return true;
}

// Returns the cached copy while its version matches and its life has not expired. An expired life
// under the same key means the address now belongs to a different mesh, so the data is sent again
// even if the versions happen to agree. The GL names are reused.
const GlRenderer::GpuMesh* GlRenderer::Upload(const Mesh& mesh) {
  GpuMesh& gpu = _meshes[&mesh];
  if (gpu.vao && gpu.version == mesh.Version() && !gpu.life.expired()) return &gpu;
  if (!gpu.vao) {
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glGenBuffers(1, &gpu.ebo);
  }
  gpu.life = mesh.Life();
  gpu.version = mesh.Version();
  std::vector<float> data;
  data.reserve(mesh.Vertices().size() * 8);
  // One index reads all three lists, so normals and uvs must be at least as many as the vertices.
  for (std::size_t i = 0; i < mesh.Vertices().size(); ++i) {
    const Vector3& p = mesh.Vertices()[i];
    const Vector3& n = mesh.Normals()[i];
    const Vector2& t = mesh.Uv()[i];
    // Eight floats, 32 bytes, per vertex: the normal begins at byte 12 and the uv at byte 24, as
    // the pointers below say.
    data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, t.x, t.y});
  }
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
  // The index buffer binding belongs to the vertex array, so it has to be bound while gpu.vao is.
  // Drawing then needs only the vertex array.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Triangles().size() * sizeof(std::uint32_t)),
               mesh.Triangles().data(), GL_STATIC_DRAW);
  for (int a = 0; a < 3; ++a) glEnableVertexAttribArray(a);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 8 * sizeof(float), reinterpret_cast<void*>(0));
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 8 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 8 * sizeof(float), reinterpret_cast<void*>(6 * sizeof(float)));
  glBindVertexArray(0);
  gpu.indexCount = static_cast<int>(mesh.Triangles().size());
  return &gpu;
}

// Binds to whichever texture unit is active, so callers select unit 0 first. Null gives the white
// texture. Pixels are sent again only when the version changed or the address was taken over by
// another texture.
unsigned GlRenderer::Bind(const Texture2D* texture) {
  if (!texture) {
    glBindTexture(GL_TEXTURE_2D, _whiteTexture);
    return _whiteTexture;
  }
  GpuTexture& gpu = _textures[texture];
  if (!gpu.id) glGenTextures(1, &gpu.id);
  glBindTexture(GL_TEXTURE_2D, gpu.id);
  const bool mipmaps = texture->GetFilterMode() == FilterMode::Trilinear;
  if (gpu.version != texture->Version() || gpu.life.expired()) {
    gpu.life = texture->Life();
    gpu.version = texture->Version();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->Width(), texture->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture->Rgba().data());
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    // Marks the sampler settings as unset, so the block below applies them to the new contents.
    gpu.filter = gpu.wrap = -1;
  }
  const int filter = static_cast<int>(texture->GetFilterMode()), wrap = static_cast<int>(texture->WrapMode());
  // Tracked apart from the pixels: a changed wrap mode, for example, costs a few parameter calls
  // and no upload.
  if (gpu.filter != filter || gpu.wrap != wrap) {
    GLint mag = texture->GetFilterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    GLint min = mipmaps ? GL_LINEAR_MIPMAP_LINEAR : mag;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    GLint w = texture->WrapMode() == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
    gpu.filter = filter;
    gpu.wrap = wrap;
  }
  return gpu.id;
}

// Frees GPU copies whose asset is gone. Without it the maps would grow with every asset ever
// drawn. The map entry goes with the GL names, so a later asset at that address starts anew.
void GlRenderer::DropDeadAssets() {
  for (auto it = _meshes.begin(); it != _meshes.end();) {
    if (!it->second.life.expired()) {
      ++it;
      continue;
    }
    glDeleteVertexArrays(1, &it->second.vao);
    glDeleteBuffers(1, &it->second.vbo);
    glDeleteBuffers(1, &it->second.ebo);
    it = _meshes.erase(it);
  }
  for (auto it = _textures.begin(); it != _textures.end();) {
    if (!it->second.life.expired()) {
      ++it;
      continue;
    }
    glDeleteTextures(1, &it->second.id);
    it = _textures.erase(it);
  }
}

void GlRenderer::DrawFrame(int width, int height) {
  DropDeadAssets();
  glViewport(0, 0, width, height);
  // glClear obeys both the scissor box and the depth mask, and the previous frame or an overlay
  // handler may have left either one set.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  PaintList& paint = PaintList::Current();
  // Has to run before the cameras, because DrawCamera() reads the world layers filled here. It
  // runs once per frame, however many cameras there are.
  paint.Painting().Invoke(paint);
  const float scale = QualitySettings::RenderScale();
  // At scale 0.75 a 1280x720 window draws its scene at 960x540. A scale of 1 or more draws
  // straight into the window's framebuffer, and an empty window never reaches the off-screen path.
  if (scale < 1 && width > 0 && height > 0) {
    // Remembers the framebuffer in use, so the result goes back there instead of to an assumed
    // default one.
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    const int sceneWidth = std::max(1, int(std::lround(width * scale)));
    const int sceneHeight = std::max(1, int(std::lround(height * scale)));
    EnsureSceneTarget(sceneWidth, sceneHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, _sceneFbo);
    glViewport(0, 0, sceneWidth, sceneHeight);
    // The first clear touched only the caller's framebuffer. This one makes areas that no camera
    // covers black here too.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (Camera* camera : Camera::AllCameras()) DrawCamera(*camera, sceneWidth, sceneHeight);
    // An enabled scissor box would crop the blit.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _sceneFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(target));
    // Only colour is copied: GL permits linear filtering for colour alone, and the screen layers
    // that follow do not use depth.
    glBlitFramebuffer(0, 0, sceneWidth, sceneHeight, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
  } else {
    for (Camera* camera : Camera::AllCameras()) DrawCamera(*camera, width, height);
  }

  // The cameras changed the viewport. With depth testing off, the order of layers and quads alone
  // decides what lies on top.
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that the target stays opaque: drawing alpha 0.5 over 1 gives 0.5
  // + 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // One unit is one framebuffer pixel, with the origin at the bottom left and y pointing up.
  const Matrix4x4 screen = glm::ortho(0.0f, float(width), 0.0f, float(height), -1.0f, 1.0f);
  for (const PaintLayer* layer : paint.ScreenLayers()) {
    std::vector<const PaintQuad*> quads;
    for (const PaintQuad& q : layer->Quads()) quads.push_back(&q);
    DrawQuads(quads, screen, height);
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
}

// Sets what all meshes of one camera share. Uniforms stay with their program, so DrawMeshItem()
// adds only its own values, even after the quad program was used in between.
void GlRenderer::SetSceneUniforms(const Vector3& cameraPosition) {
  const RenderEnvironment& env = RenderSettings::Current();
  glUseProgram(_meshProgram);
  glUniform3fv(U(_meshProgram, "uAmbient"), 1, glm::value_ptr(Rgb(env.ambientLight)));
  glUniform3fv(U(_meshProgram, "uCameraPosition"), 1, glm::value_ptr(cameraPosition));
  glUniform1i(U(_meshProgram, "uFogMode"), !env.fog ? 0 : env.fogMode == FogMode::Linear ? 1 : 2);
  glUniform3fv(U(_meshProgram, "uFogColor"), 1, glm::value_ptr(Rgb(env.fogColor)));
  glUniform3f(U(_meshProgram, "uFogParams"), env.fogStartDistance, env.fogEndDistance, env.fogDensity);
  // The shader's arrays hold four lights, so this list must not be longer.
  std::vector<Light*> lights = Light::ActiveLights();
  glUniform1i(U(_meshProgram, "uLightCount"), static_cast<int>(lights.size()));
  for (std::size_t i = 0; i < lights.size(); ++i) {
    const std::string index = "[" + std::to_string(i) + "]";
    const Light& light = *lights[i];
    Color c = light.GetColor();
    Vector3 color = Rgb(c) * light.Intensity();
    glUniform1i(U(_meshProgram, ("uLightPoint" + index).c_str()), light.Type() == LightType::Point);
    glUniform3fv(U(_meshProgram, ("uLightDirection" + index).c_str()), 1, glm::value_ptr(light.Direction()));
    Vector3 position = light.GetTransform()->Position();
    glUniform3fv(U(_meshProgram, ("uLightPosition" + index).c_str()), 1, glm::value_ptr(position));
    glUniform3fv(U(_meshProgram, ("uLightColor" + index).c_str()), 1, glm::value_ptr(color));
    // The shader divides by the range, so zero is kept out.
    glUniform1f(U(_meshProgram, ("uLightRange" + index).c_str()), std::max(light.Range(), 0.001f));
  }
  glUniform1i(U(_meshProgram, "uMainTex"), 0);
}

void GlRenderer::DrawCamera(Camera& camera, int width, int height) {
  Rect r = camera.PixelRect();
  // Screen size and framebuffer size agree except during a resize; scale to be safe.
  float sx = Screen::Width() > 0 ? float(width) / Screen::Width() : 1,
        sy = Screen::Height() > 0 ? float(height) / Screen::Height() : 1;
  // The factor also fits the camera into a smaller scene target: with a 1280 wide screen and a 960
  // wide target, sx is 0.75 and x = 640 becomes 480.
  GLint vx = GLint(r.x * sx), vy = GLint(r.y * sy);
  GLsizei vw = GLsizei(r.width * sx), vh = GLsizei(r.height * sy);
  // A camera whose area rounds down to nothing is skipped, before any GL state has been changed.
  if (vw <= 0 || vh <= 0) return;
  glViewport(vx, vy, vw, vh);
  // The viewport does not limit glClear; the scissor box does, and so protects what other cameras
  // drew beside this one.
  glEnable(GL_SCISSOR_TEST);
  glScissor(vx, vy, vw, vh);

  const Matrix4x4 view = camera.WorldToCameraMatrix(), projection = camera.ProjectionMatrix();
  const Matrix4x4 viewProjection = projection * view;
  glDepthMask(GL_TRUE);
  switch (camera.ClearFlags()) {
    case CameraClearFlags::Skybox:
      // The sky will cover every pixel, so only depth is cleared. Without a skybox material the
      // case falls through to the background colour.
      glClear(GL_DEPTH_BUFFER_BIT);
      if (RenderSettings::Skybox()) {
        DrawSky(view, projection);
        break;
      }
      [[fallthrough]];
    case CameraClearFlags::SolidColor: {
      Color c = camera.BackgroundColor();
      glClearColor(c.r, c.g, c.b, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    }
    // Keeps the earlier cameras' picture and draws over it. Nothing keeps their depth too, so
    // their surfaces can still hide this camera's.
    case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
    case CameraClearFlags::Nothing: break;
  }
  glDisable(GL_SCISSOR_TEST);

  const Vector3 eye = camera.GetTransform()->Position();
  std::vector<DrawItem> opaque, blended;
  // Only meshes with triangles and sprites are collected. Other renderers are passed over here;
  // particles and trails are drawn by DrawEffects().
  for (Renderer* renderer : Runtime::Current().FindObjectsOfType<Renderer>()) {
    if (!renderer->IsDrawn() || !camera.SeesLayer(renderer->GetGameObject()->Layer())) continue;
    DrawItem item;
    item.renderer = renderer;
    item.distance = glm::length(renderer->GetBounds().center - eye);
    if (auto* meshRenderer = dynamic_cast<MeshRenderer*>(renderer)) {
      item.mesh = meshRenderer->DrawnMesh();
      if (!item.mesh || item.mesh->Triangles().empty()) continue;
      auto material = renderer->SharedMaterial();
      item.queue = material ? material->GetRenderQueue() : RenderQueue::Geometry;
    } else if (dynamic_cast<SpriteRenderer*>(renderer)) {
      item.queue = RenderQueue::Transparent;
    } else {
      continue;
    }
    (item.queue >= RenderQueue::Transparent ? blended : opaque).push_back(std::move(item));
  }
  // Opaque items need no sorting by distance, as the depth test settles which one is seen. The
  // stable sort keeps the found order within a queue.
  std::stable_sort(opaque.begin(), opaque.end(),
                   [](const DrawItem& a, const DrawItem& b) { return a.queue < b.queue; });
  // Blending needs what lies behind to be drawn already. Queue decides first, then sorting order,
  // then the farther item: at equal order, one at distance 8 comes before one at 3.
  std::stable_sort(blended.begin(), blended.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.renderer->SortingOrder() != b.renderer->SortingOrder())
      return a.renderer->SortingOrder() < b.renderer->SortingOrder();
    return a.distance > b.distance;
  });

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // the view's mirror keeps the game's clockwise fronts clockwise on screen
  glDisable(GL_BLEND);
  SetSceneUniforms(eye);
  for (const DrawItem& item : opaque) DrawMeshItem(item, viewProjection);

  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // The depth test stays on, so opaque surfaces still hide blended ones, but blended ones do not
  // block each other.
  glDepthMask(GL_FALSE);
  for (const DrawItem& item : blended) {
    if (item.mesh) {
      glUseProgram(_meshProgram);
      DrawMeshItem(item, viewProjection);
      continue;
    }
    auto* sprite = static_cast<const SpriteRenderer*>(item.renderer);
    // Goes out as a list of one quad, so the sprite keeps its sorted place among the blended
    // meshes.
    PaintQuad quad;
    if (!sprite->WorldQuad(quad.corners, quad.uv)) continue;
    quad.color = sprite->GetColor();
    quad.texture = sprite->GetSprite()->GetTexture();
    glDisable(GL_CULL_FACE);
    DrawQuads({&quad}, viewProjection, height);
  }
  glDisable(GL_CULL_FACE);
  // Effects come after all blended items and world paint layers after the effects, whatever their
  // distance. Opaque geometry still hides both through the depth test.
  DrawEffects(camera, viewProjection);
  for (const PaintLayer* layer : PaintList::Current().WorldLayers()) {
    std::vector<const PaintQuad*> quads;
    for (const PaintQuad& q : layer->Quads()) quads.push_back(&q);
    DrawQuads(quads, viewProjection, height);
  }
  // Depth writes have to be on again, or later depth clears would do nothing.
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
}

// The caller has checked that a skybox material exists. Properties missing from it fall back to
// the colours given here and to no rotation.
void GlRenderer::DrawSky(const Matrix4x4& view, const Matrix4x4& projection) {
  auto sky = RenderSettings::Skybox();
  const MaterialProperties& p = sky->Properties();
  auto color = [&](const char* name, Color fallback) {
    auto it = p.colors.find(name);
    return Rgb(it == p.colors.end() ? fallback : it->second);
  };
  glUseProgram(_skyProgram);
  // Draws without reading or writing depth, so it has to come before the scene, which then covers
  // it. DrawCamera() turns the depth test and culling on again.
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  const Matrix4x4 inverse = glm::inverse(projection * view);
  glUniformMatrix4fv(U(_skyProgram, "uInverseViewProjection"), 1, GL_FALSE, glm::value_ptr(inverse));
  glUniform3fv(U(_skyProgram, "uSkyColor"), 1, glm::value_ptr(color("_SkyColor", {0.32f, 0.5f, 0.82f, 1})));
  glUniform3fv(U(_skyProgram, "uHorizonColor"), 1, glm::value_ptr(color("_HorizonColor", {0.75f, 0.85f, 0.95f, 1})));
  glUniform3fv(U(_skyProgram, "uGroundColor"), 1, glm::value_ptr(color("_GroundColor", {0.35f, 0.33f, 0.3f, 1})));
  auto rotation = p.floats.find("_Rotation");
  glUniform1f(U(_skyProgram, "uRotation"), rotation == p.floats.end() ? 0.0f : rotation->second);
  auto panorama = sky->MainTexture();
  glUniform1i(U(_skyProgram, "uHasPanorama"), panorama ? 1 : 0);
  glUniform1i(U(_skyProgram, "uPanorama"), 0);
  glActiveTexture(GL_TEXTURE0);
  Bind(panorama.get());
  glBindVertexArray(_skyVao);
  // Vertices 0, 1 and 2 become (-1, -1), (3, -1) and (-1, 3), a triangle that contains the whole
  // screen square.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
}

// Relies on SetSceneUniforms() having run for this camera. The whole mesh is drawn in one call
// with the properties of slot 0. A renderer without a material is drawn lit.
void GlRenderer::DrawMeshItem(const DrawItem& item, const Matrix4x4& viewProjection) {
  const GpuMesh* gpu = Upload(*item.mesh);
  const MaterialProperties properties = item.renderer->EffectiveProperties(0);
  auto material = item.renderer->SharedMaterial();
  const std::string shader = material ? material->Shader() : "lit";

  Color color = Color::White();
  // "_Color" wins over "_BaseColor" when both are set; with neither, the mesh is white.
  if (auto it = properties.colors.find("_Color"); it != properties.colors.end()) color = it->second;
  else if (auto base = properties.colors.find("_BaseColor"); base != properties.colors.end()) color = base->second;
  // The first two numbers scale the uv and the last two shift it: with (2, 2, 0.5, 0), u = 0.25
  // reads the texture at 1.0.
  Vector4 tiling{1, 1, 0, 0};
  if (auto it = properties.vectors.find("_MainTex_ST"); it != properties.vectors.end()) tiling = it->second;
  std::shared_ptr<Texture2D> texture;
  if (auto it = properties.textures.find("_MainTex"); it != properties.textures.end()) texture = it->second;

  const Matrix4x4 model = item.renderer->GetTransform()->LocalToWorldMatrix();
  // Keeps normals upright under uneven scale. Scaled by 2 along x, the normal (1, 1, 0) becomes
  // (0.5, 1, 0), still at right angles to the surface direction (1, -1, 0), now (2, -1, 0).
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
  glUseProgram(_meshProgram);
  glUniformMatrix4fv(U(_meshProgram, "uModel"), 1, GL_FALSE, glm::value_ptr(model));
  glUniformMatrix4fv(U(_meshProgram, "uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniformMatrix3fv(U(_meshProgram, "uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
  glUniform4f(U(_meshProgram, "uColor"), color.r, color.g, color.b, color.a);
  glUniform4fv(U(_meshProgram, "uTilingOffset"), 1, glm::value_ptr(tiling));
  // Any shader name other than "unlit" is treated as lit.
  glUniform1i(U(_meshProgram, "uLit"), shader == "unlit" ? 0 : 1);
  glActiveTexture(GL_TEXTURE0);
  Bind(texture.get());
  glBindVertexArray(gpu->vao);
  glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
}

// Draws the quads in list order with the caller's blend and depth state. The height is that of the
// render target, needed to scale clip rectangles.
void GlRenderer::DrawQuads(const std::vector<const PaintQuad*>& quads, const Matrix4x4& matrix, int height) {
  if (quads.empty()) return;
  glUseProgram(_quadProgram);
  glUniformMatrix4fv(U(_quadProgram, "uMatrix"), 1, GL_FALSE, glm::value_ptr(matrix));
  glUniform1i(U(_quadProgram, "uTexture"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(_quadVao);
  glBindBuffer(GL_ARRAY_BUFFER, _quadVbo);
  // Consecutive quads with the same texture and clip go in one draw call.
  std::vector<QuadVertex> vertices;
  std::size_t start = 0;
  while (start < quads.size()) {
    const PaintQuad& first = *quads[start];
    std::size_t end = start;
    vertices.clear();
    // Only neighbours are merged, which preserves the drawing order: textures A, A, B, A make
    // three draws. The first quad matches itself, so each round moves forward.
    while (end < quads.size() && quads[end]->texture == first.texture && quads[end]->clipped == first.clipped &&
           (!first.clipped || quads[end]->clip == first.clip)) {
      const PaintQuad& q = *quads[end];
      // Two triangles share the diagonal from corner 0 to corner 2, so the corners must run around
      // the quad's edge. No index buffer is used.
      for (int corner : {0, 1, 2, 0, 2, 3})
        vertices.push_back({q.corners[corner].x, q.corners[corner].y, q.corners[corner].z, q.uv[corner].x,
                            q.uv[corner].y, q.color.r, q.color.g, q.color.b, q.color.a});
      ++end;
    }
    if (first.clipped) {
      glEnable(GL_SCISSOR_TEST);
      // Clip rectangles are in Screen pixels. With a screen height of 720 and a target height of
      // 540, sy is 0.75 and a clip at x = 400 starts at 300.
      float sy = Screen::Height() > 0 ? float(height) / Screen::Height() : 1;
      glScissor(GLint(first.clip.x * sy), GLint(first.clip.y * sy), GLsizei(first.clip.width * sy),
                GLsizei(first.clip.height * sy));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    Bind(first.texture.get());
    // Replacing the whole store for each batch lets the driver hand out new memory instead of
    // waiting for the previous draw to finish reading.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(QuadVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    start = end;
  }
  // Keeps the last clip rectangle from cutting later draws and clears.
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

// Builds camera-facing geometry for particle systems and trails, sorts it as whole effects and
// draws it. Blending, the depth test and disabled depth writes come from DrawCamera().
void GlRenderer::DrawEffects(const Camera& camera, const Matrix4x4& viewProjection) {
  auto* animation = Runtime::Current().FindSystem<AnimationSystem>();
  if (!animation) return;
  const EffectView view = EffectView::Of(camera);
  struct Effect {
    std::vector<EffectVertex> vertices;
    std::shared_ptr<Texture2D> texture;  // null: the effect's default look
    bool particles = false;
    float depth = 0;
  };
  std::vector<Effect> effects;
  auto seen = [&](const Behaviour& c) {
    return c.IsActiveAndEnabled() && camera.SeesLayer(c.GetGameObject()->Layer());
  };
  // Measures along the view direction instead of straight to the eye, so effects on one plane
  // facing the camera have equal depth.
  auto depthOf = [&](Vector3 point) { return glm::dot(point - view.position, view.forward); };

  for (ParticleSystem* system : animation->ParticleSystems()) {
    // Skipping empty systems also keeps the average below from dividing by zero.
    if (!seen(*system) || system->Particles().empty()) continue;
    Effect effect;
    effect.particles = true;
    // The mean particle position stands for the whole system, so two systems that overlap are
    // still drawn one after the other.
    Vector3 centre(0);
    for (const Particle& p : system->Particles()) centre += p.position;
    effect.depth = depthOf(centre / float(system->ParticleCount()));
    if (auto* look = system->GetGameObject()->GetComponent<ParticleSystemRenderer>(); look && look->IsDrawn()) {
      const MaterialProperties properties = look->EffectiveProperties(0);
      if (auto it = properties.textures.find("_MainTex"); it != properties.textures.end()) effect.texture = it->second;
    }
    effect.vertices = ParticleBillboards(system->Particles(), view);
    effects.push_back(std::move(effect));
  }
  for (TrailRenderer* trail : animation->Trails()) {
    // A ribbon needs at least two points.
    if (!seen(*trail) || trail->PositionCount() < 2) continue;
    Effect effect;
    const auto& points = trail->Points();
    // Uses the midpoint between the trail's two ends: depths 4 and 10 sort as 7.
    effect.depth = depthOf((points.front().position + points.back().position) * 0.5f);
    effect.texture = TrailTexture(*trail);
    effect.vertices = RibbonStrip(TrailRibbonPoints(*trail), view);
    effects.push_back(std::move(effect));
  }
  // Farthest first, so nearer effects blend over those behind them.
  std::stable_sort(effects.begin(), effects.end(), [](const Effect& a, const Effect& b) { return a.depth > b.depth; });
  for (const Effect& effect : effects) {
    // An effect's own texture comes first, then the soft dot for particles. A trail without a
    // texture gets white and shows its vertex colours alone.
    unsigned texture = effect.texture     ? Bind(effect.texture.get())
                       : effect.particles ? _particleTexture
                                          : _whiteTexture;
    DrawTriangles(effect.vertices, texture, viewProjection);
  }
}

// Reuses the quad program, vertex array and buffer. Every three vertices form a triangle, and the
// texture is already a GL name, so the built-in textures work here too.
void GlRenderer::DrawTriangles(const std::vector<EffectVertex>& vertices, unsigned texture, const Matrix4x4& matrix) {
  if (vertices.empty()) return;
  std::vector<QuadVertex> data;
  data.reserve(vertices.size());
  for (const EffectVertex& v : vertices)
    data.push_back(
        {v.position.x, v.position.y, v.position.z, v.uv.x, v.uv.y, v.color.r, v.color.g, v.color.b, v.color.a});
  glUseProgram(_quadProgram);
  glUniformMatrix4fv(U(_quadProgram, "uMatrix"), 1, GL_FALSE, glm::value_ptr(matrix));
  glUniform1i(U(_quadProgram, "uTexture"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glBindVertexArray(_quadVao);
  glBindBuffer(GL_ARRAY_BUFFER, _quadVbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(QuadVertex)), data.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(data.size()));
  glBindVertexArray(0);
}

// Reads the framebuffer bound for reading, so a window's picture has to be taken before it is
// presented. Row 0 is the bottom of the image.
std::unique_ptr<Texture2D> GlRenderer::ReadPixels(int width, int height) const {
  auto out = std::make_unique<Texture2D>(width, height, "Screenshot");
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // Uses the texture's own size, so the amount read fits the storage it is written to.
  glReadPixels(0, 0, out->Width(), out->Height(), GL_RGBA, GL_UNSIGNED_BYTE, out->MutableRgba().data());
  // The back buffer may carry any alpha; a screenshot is opaque.
  auto& rgba = out->MutableRgba();
  // Alpha is the fourth byte of each pixel: indices 3, 7, 11 and so on.
  for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
  out->Apply();
  return out;
}

}  // namespace Engine
