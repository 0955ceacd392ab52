#pragma once
// GlRenderer: draws a frame of the current runtime with OpenGL 3.3 core into the bound
// framebuffer: for each camera in depth order its clear or sky, opaque renderers, then
// transparent ones and sprites back to front, then particle systems and trails back to
// front (each particle system's particles sorted too), then world paint layers; after all cameras
// the screen paint layers by sorting order. GPU copies of meshes and textures are cached
// by asset and made again when the asset's version changes or dropped when it dies.
// Below a render scale of 1 (QualitySettings) the cameras draw into an off-screen target of
// that share of the pixels, stretched over the framebuffer before the screen layers.
// Needs a current GL context for its whole life.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

namespace Engine {

class Camera;
class Mesh;
class Texture2D;
class PaintLayer;
struct PaintQuad;
struct EffectVertex;

class GlRenderer {
 public:
  GlRenderer() = default;
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Compiles the shaders; false with a logged error when the driver refuses them.
  bool Initialise();
  void DrawFrame(int width, int height);
  // The framebuffer's pixels as a texture (row 0 at the bottom).
  std::unique_ptr<Texture2D> ReadPixels(int width, int height) const;

 private:
  struct GpuMesh {
    unsigned vao = 0, vbo = 0, ebo = 0;
    int indexCount = 0;
    unsigned version = 0;
    std::weak_ptr<LifeToken> life;
  };
  struct GpuTexture {
    unsigned id = 0;
    unsigned version = 0;
    int filter = -1, wrap = -1;
    std::weak_ptr<LifeToken> life;
  };
  struct DrawItem;

  void DrawCamera(Camera& camera, int width, int height);
  void DrawSky(const Matrix4x4& view, const Matrix4x4& projection);
  void DrawMeshItem(const DrawItem& item, const Matrix4x4& viewProjection);
  void DrawQuads(const std::vector<const PaintQuad*>& quads, const Matrix4x4& matrix, int height);
  void DrawEffects(const Camera& camera, const Matrix4x4& viewProjection);
  void DrawTriangles(const std::vector<EffectVertex>& vertices, unsigned texture, const Matrix4x4& matrix);
  void SetSceneUniforms(const Vector3& cameraPosition);
  const GpuMesh* Upload(const Mesh& mesh);
  unsigned Bind(const Texture2D* texture);
  void DropDeadAssets();
  // The off-screen target of the cameras at a reduced render scale, made at this size.
  void EnsureSceneTarget(int width, int height);

  unsigned _meshProgram = 0, _skyProgram = 0, _quadProgram = 0;
  unsigned _skyVao = 0, _quadVao = 0, _quadVbo = 0, _whiteTexture = 0, _particleTexture = 0;
  std::unordered_map<const Mesh*, GpuMesh> _meshes;
  std::unordered_map<const Texture2D*, GpuTexture> _textures;
  unsigned _sceneFbo = 0, _sceneColor = 0, _sceneDepth = 0;
  int _sceneWidth = 0, _sceneHeight = 0;
};

}  // namespace Engine
