/*
 * Builds UI sprites as shared objects: Create forwards to the constructor, which replaces a
 * pixels-per-unit figure that is not above zero, NaN included, with 100, so code that divides by
 * it gets a usable number.
 */
#include "engine/ui/Sprite.h"

namespace Engine::UI {

Sprite::Sprite(std::string name, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border,
               std::shared_ptr<Object> texture)
    : Object(std::move(name)),
      _rect(rect),
      _pivot(pivot),
      _pixelsPerUnit(pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f),
      _border(border),
      _texture(std::move(texture)) {}

std::shared_ptr<Sprite> Sprite::Create(std::string name, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border,
                                       std::shared_ptr<Object> texture) {
  return std::make_shared<Sprite>(std::move(name), rect, pivot, pixelsPerUnit, border, std::move(texture));
}

}  // namespace Engine::UI
