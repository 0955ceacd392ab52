/*
 * Works out where a sprite's quad lies in the world and which texture coordinates its corners
 * take. WorldQuad takes the size for the draw mode, offsets it by the pivot, mirrors it and
 * applies the object's matrix; GetBounds wraps a box around those same corners. Nothing is cached,
 * so changed fields count from the next call.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/TypeRegistry.h"

namespace Engine {
namespace {
const bool modeNames = EnumNames<SpriteDrawMode>::Register(
    {{SpriteDrawMode::Simple, "Simple"}, {SpriteDrawMode::Sliced, "Sliced"}});
}  // namespace

const bool SpriteRenderer::registered = TypeBuilder<SpriteRenderer>("SpriteRenderer")
                                            .Base<Renderer>()
                                            .Field("sprite", &SpriteRenderer::sprite)
                                            .Field("color", &SpriteRenderer::color)
                                            .Field("flipX", &SpriteRenderer::flipX)
                                            .Field("flipY", &SpriteRenderer::flipY)
                                            .Field("drawMode", &SpriteRenderer::drawMode)
                                            .Field("size", &SpriteRenderer::size)
                                            .Done();

// Without a sprite, Simple mode gives zero, while Sliced mode still returns the stored size.
Vector2 SpriteRenderer::Size() const {
  if (drawMode == SpriteDrawMode::Simple) return sprite ? sprite->Size() : Vector2(0, 0);
  return size;
}

bool SpriteRenderer::WorldQuad(Vector3 corners[4], Vector2 uv[4]) const {
  if (!sprite) return false;
  Vector2 s = Size();
  Vector2 pivot = sprite->NormalizedPivot();
  // Puts the pivot at the local origin: pivot (0, 0) and size (2, 1) give x from 0 to 2, which
  // flipX turns into 0 to -2.
  float x0 = -pivot.x * s.x, y0 = -pivot.y * s.y, x1 = x0 + s.x, y1 = y0 + s.y;
  // Mirroring happens about the pivot, as a flip of the object would.
  if (flipX) {
    x0 = -x0;
    x1 = -x1;
  }
  if (flipY) {
    y0 = -y0;
    y1 = -y1;
  }
  // Corners keep their order and texture coordinates when flipped, so the positions alone mirror
  // the image. One flip reverses the winding; two restore it.
  const Vector3 local[4] = {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}};
  Rect r = sprite->UvRect();
  const Vector2 uvs[4] = {{r.x, r.y}, {r.x, r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.y}};
  Matrix4x4 m = GetTransform()->LocalToWorldMatrix();
  for (int i = 0; i < 4; ++i) {
    // The w of 1 makes the matrix's translation apply to the corner.
    corners[i] = Vector3(m * Vector4(local[i], 1));
    uv[i] = uvs[i];
  }
  return true;
}

Bounds SpriteRenderer::GetBounds() const {
  Vector3 corners[4];
  Vector2 uv[4];
  if (!WorldQuad(corners, uv)) return Bounds(GetTransform()->Position(), Vector3(0, 0, 0));
  // Starting from a real corner keeps the world origin out of the box.
  Bounds b = Bounds::FromMinMax(corners[0], corners[0]);
  for (const Vector3& c : corners) b.Encapsulate(c);
  return b;
}

}  // namespace Engine
