#pragma once
// SpriteRenderer: draws a sprite as a quad in the object's XY plane, tinted by a colour and
// optionally mirrored. In Simple mode the quad has the sprite's size; in Sliced mode it has
// `size` (world units) and the sprite's borders keep their size.
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public Renderer {
 public:
  const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
  void SetSprite(std::shared_ptr<Sprite> value) { sprite = std::move(value); }
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  bool FlipX() const { return flipX; }
  void SetFlipX(bool value) { flipX = value; }
  bool FlipY() const { return flipY; }
  void SetFlipY(bool value) { flipY = value; }
  SpriteDrawMode DrawMode() const { return drawMode; }
  void SetDrawMode(SpriteDrawMode mode) { drawMode = mode; }
  // The drawn size in world units: the sprite's in Simple mode, `size` otherwise.
  Vector2 Size() const;
  void SetSize(Vector2 value) { size = value; }
  // The quad's corners in world space (bottom-left, top-left, top-right, bottom-right) and
  // their texture coordinates, after flips; false without a sprite.
  bool WorldQuad(Vector3 corners[4], Vector2 uv[4]) const;

  Bounds GetBounds() const override;

  static const bool registered;

 private:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  bool flipX = false, flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  Vector2 size{1, 1};
};

}  // namespace Engine
