/*
 * Turns a pivot change into an equal shift of the anchored position, built from a component-wise
 * vector product.
 */
#include "framework/core/RectTransformUtils.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace ORBEX {

void RectTransformUtils::CenterPivot(Engine::UI::RectTransform* rt) {
  if (!rt) return;
  Engine::Vector2 p = rt->Pivot();
  Engine::Vector3 scale = rt->GetTransform()->LocalScale();
  // Pivot (0, 1), size 100 x 40 and scale 2 give (0.5 * 100 * 2, -0.5 * 40 * 2) = (100, -40).
  Engine::Vector2 shift = MultiplyV2({{0.5f - p.x, 0.5f - p.y}, rt->SizeDelta(), {scale.x, scale.y}});
  Engine::Vector2 anchored = rt->AnchoredPosition();
  rt->SetPivot({0.5f, 0.5f});
  rt->SetAnchoredPosition(anchored + shift);
}

Engine::Vector2 RectTransformUtils::MultiplyV2(const std::vector<Engine::Vector2>& items) {
  Engine::Vector2 product{1, 1};
  for (const Engine::Vector2& v : items) product *= v;
  return product;
}

}  // namespace ORBEX
