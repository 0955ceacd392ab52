#pragma once
// ICanvasRaycastFilter: a component on a graphic or any of its ancestors that can refuse a
// pointer hit at a screen point (canvas groups that do not block, masks outside their rect).
#include "engine/core/MathTypes.h"

namespace Engine::UI {

class IUICamera;

class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, const IUICamera* eventCamera) const = 0;
};

}  // namespace Engine::UI
