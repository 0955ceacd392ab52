#pragma once
// Sprite: a rectangle of a texture as the UI uses it: its size in pixels, pivot, the borders
// that a sliced image keeps unscaled, and pixels per unit. The texture is opaque here; the
// render module makes sprites from image files (its loader is registered for this type) and
// reads the texture back when painting.
#include <memory>
#include <string>

#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

namespace Engine::UI {

class Sprite : public Object {
 public:
  static std::shared_ptr<Sprite> Create(std::string name, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100.0f, Vector4 border = {0, 0, 0, 0},
                                        std::shared_ptr<Object> texture = nullptr);

  Rect GetRect() const { return _rect; }          // pixels in the texture
  Vector2 Pivot() const { return _pivot; }         // normalised
  Vector4 Border() const { return _border; }       // pixels: left, bottom, right, top
  float PixelsPerUnit() const { return _pixelsPerUnit; }
  const std::shared_ptr<Object>& Texture() const { return _texture; }
  bool HasBorder() const { return _border != Vector4{0, 0, 0, 0}; }

  Sprite(std::string name, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border, std::shared_ptr<Object> texture);

 private:
  Rect _rect;
  Vector2 _pivot;
  float _pixelsPerUnit;
  Vector4 _border;
  std::shared_ptr<Object> _texture;
};

}  // namespace Engine::UI
