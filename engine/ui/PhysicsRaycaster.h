#pragma once
// PhysicsRaycaster: lets 3D objects with colliders take pointer events. Put it beside a
// camera: a screen point is cast from that camera into the physics world and every collider
// on the ray (nearest first) is a hit, for the event system to sort with the canvases' hits.
#include "engine/ui/BaseRaycaster.h"

namespace Engine::UI {

class PhysicsRaycaster : public BaseRaycaster {
 public:
  void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) override;
  IUICamera* EventCamera() const override;

  unsigned eventMask = 0xFFFFFFFFu;  // layers that take events
  float maxDistance = 1000.0f;       // m
  static const bool registered;
};

}  // namespace Engine::UI
