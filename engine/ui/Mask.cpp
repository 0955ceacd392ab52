/*
 * Lets a pointer hit through only where the screen point lies in the mask's own rectangle, whether
 * or not its graphic is shown.
 */
#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine::UI {

void Mask::Awake() { RectTransform::Ensure(GetGameObject()); }

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const IUICamera* eventCamera) const {
  return RectTransformUtility::RectangleContainsScreenPoint(RectTransform::Ensure(GetGameObject()), screenPoint,
                                                            eventCamera);
}

}  // namespace Engine::UI
