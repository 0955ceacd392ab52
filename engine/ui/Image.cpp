/*
 * Computes the sizes and the drawn rectangle of a sprite image, and registers the names of its
 * enums. Preferred and native sizes both pass through PixelsPerUnitScale, which converts sprite
 * pixels to canvas units. Each calculation reads OverrideSprite, so a swapped-in sprite changes
 * the measurements as well as the picture.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

float Image::PixelsPerUnitScale() const {
  const auto& sprite = OverrideSprite();
  // The reference is 100 when there is no canvas; a sprite with 200 pixels per unit then scales by
  // 0.5.
  float reference = 100.0f;
  if (Canvas* canvas = GetCanvas()) reference = canvas->ReferencePixelsPerUnit();
  return sprite ? reference / sprite->PixelsPerUnit() : 1.0f;
}

float Image::PreferredWidth() const {
  const auto& sprite = OverrideSprite();
  if (!sprite) return 0;
  // Sliced and tiled sprites can fill any larger size, so they ask only for their left and right
  // borders.
  if (_type == Type::Sliced || _type == Type::Tiled)
    return (sprite->Border().x + sprite->Border().z) * PixelsPerUnitScale();
  return sprite->TextureRect().width * PixelsPerUnitScale();
}

float Image::PreferredHeight() const {
  const auto& sprite = OverrideSprite();
  if (!sprite) return 0;
  // Here y and w are the borders that add up to the height.
  if (_type == Type::Sliced || _type == Type::Tiled)
    return (sprite->Border().y + sprite->Border().w) * PixelsPerUnitScale();
  return sprite->TextureRect().height * PixelsPerUnitScale();
}

Rect Image::DrawRect() const {
  Rect r = GetRectTransform()->GetRect();
  const auto& sprite = OverrideSprite();
  if (!_preserveAspect || !sprite || (_type != Type::Simple && _type != Type::Filled)) return r;
  const Rect s = sprite->TextureRect();
  // Empty sizes leave before the ratios below divide by them.
  if (s.width <= 0 || s.height <= 0 || r.width <= 0 || r.height <= 0) return r;
  const float spriteRatio = s.width / s.height;
  const float rectRatio = r.width / r.height;
  const Vector2 pivot = GetRectTransform()->Pivot();
  // The wider shape keeps the full width, otherwise the full height, and the pivot splits the
  // leftover. A square sprite in a 200 by 100 rectangle becomes 100 wide and, with pivot 0.5,
  // moves right by 50.
  if (spriteRatio > rectRatio) {
    const float height = r.width / spriteRatio;
    r.y += (r.height - height) * pivot.y;
    r.height = height;
  } else {
    const float width = r.height * spriteRatio;
    r.x += (r.width - width) * pivot.x;
    r.width = width;
  }
  return r;
}

void Image::SetNativeSize() {
  const auto& sprite = OverrideSprite();
  if (!sprite) return;
  RectTransform* rt = GetRectTransform();
  // Joining the anchors first makes the size delta the whole size rather than an addition to a
  // stretched parent span.
  rt->SetAnchorMax(rt->AnchorMin());
  rt->SetSizeDelta(sprite->TextureRect().Size() * PixelsPerUnitScale());
}

namespace {
// Initialising this constant performs the registration; the second one runs only if the first
// returns true.
const bool names = EnumNames<Image::Type>::Register({{Image::Type::Simple, "Simple"},
                                                     {Image::Type::Sliced, "Sliced"},
                                                     {Image::Type::Tiled, "Tiled"},
                                                     {Image::Type::Filled, "Filled"}}) &&
                   EnumNames<Image::FillMethod>::Register({{Image::FillMethod::Horizontal, "Horizontal"},
                                                           {Image::FillMethod::Vertical, "Vertical"},
                                                           {Image::FillMethod::Radial90, "Radial90"},
                                                           {Image::FillMethod::Radial180, "Radial180"},
                                                           {Image::FillMethod::Radial360, "Radial360"}});
}  // namespace

}  // namespace Engine::UI
