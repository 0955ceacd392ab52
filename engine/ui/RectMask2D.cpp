/*
 * Refuses pointer hits outside the mask's padded rectangle, after Awake has made sure the object
 * has a rect transform.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine::UI {

void RectMask2D::Awake() { RectTransform::Ensure(GetGameObject()); }

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const IUICamera* eventCamera) const {
  // Negated because the callee grows the rectangle by its padding: 10 on the left refuses points
  // less than 10 inside that edge.
  return RectTransformUtility::RectangleContainsScreenPoint(RectTransform::Ensure(GetGameObject()), screenPoint,
                                                            eventCamera, -_padding);
}

}  // namespace Engine::UI
