#pragma once
// Sprite: a rectangle of a texture with a pivot, drawn by sprite renderers and UI images.
// The rect is in texture pixels (origin bottom-left); the pivot is given normalised to the
// rect (0.5, 0.5 = centre) and read back in pixels from the rect's corner. A sprite resource
// ("Sprites/Coin" for Sprites/Coin.png) is the whole image with a centred pivot, unless a
// file beside it (Sprites/Coin.sprite) says otherwise:
//   {"border": [left, bottom, right, top], "pixelsPerUnit": 200, "pivot": [0.5, 0.5]}
// The border (pixels) is what sliced and tiled UI images keep at its size.
#include <memory>
#include <string>

#include "engine/core/Bounds.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/render/Texture2D.h"

namespace Engine {

class Sprite : public Object {
 public:
  static constexpr float kDefaultPixelsPerUnit = 100.0f;

  // Null (with a logged error) when the texture is missing or the rect leaves the texture.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = kDefaultPixelsPerUnit, Vector4 border = {0, 0, 0, 0});

  const std::shared_ptr<Texture2D>& GetTexture() const { return _texture; }
  const Rect& TextureRect() const { return _rect; }
  Vector2 Pivot() const { return _pivotPixels; }  // pixels from the rect's corner
  Vector2 NormalizedPivot() const { return _pivot; }
  float PixelsPerUnit() const { return _pixelsPerUnit; }
  Vector4 Border() const { return _border; }  // left, bottom, right, top pixels
  // The rect as texture coordinates: x, y, width, height in 0..1.
  Rect UvRect() const;
  // Local bounds in world units, placed so the pivot is at the origin.
  Bounds LocalBounds() const;
  // The size in world units.
  Vector2 Size() const { return {_rect.width / _pixelsPerUnit, _rect.height / _pixelsPerUnit}; }

  Sprite(std::string name, std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
         Vector4 border);

 private:
  std::shared_ptr<Texture2D> _texture;
  Rect _rect;
  Vector2 _pivot, _pivotPixels;
  float _pixelsPerUnit;
  Vector4 _border;
};

}  // namespace Engine
