/*
 * Turns a screen point into pointer hits on colliders. Raycast gets its camera from EventCamera,
 * casts that camera's ray through the physics world and appends one result per hit that has a
 * collider; with no camera it adds nothing.
 */
#include "engine/ui/PhysicsRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/UICameraBridge.h"

namespace Engine::UI {

IUICamera* PhysicsRaycaster::EventCamera() const {
  if (auto* bridge = GetComponent<UICameraBridge>()) return bridge;
  // Adding the bridge makes a const getter change its object, hence the cast; later calls then
  // find the bridge in the first check.
  if (GetComponent<Camera>()) return const_cast<GameObject*>(GetGameObject())->AddComponent<UICameraBridge>();
  return UICameras::Main();
}

void PhysicsRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) {
  IUICamera* camera = EventCamera();
  if (!camera) return;
  Vector3 origin, direction;
  camera->ScreenPointToRay(screenPoint, origin, direction);
  for (const RaycastHit& hit : Physics::RaycastAll(origin, direction, maxDistance, eventMask)) {
    if (!hit.collider) continue;
    RaycastResult r;
    r.gameObject = hit.collider->GetGameObject();
    r.module = this;
    r.distance = hit.distance;
    r.worldPosition = hit.point;
    r.screenPosition = screenPoint;
    r.cameraDepth = camera->ViewDepth();
    // Appended without clearing, so hits already in the list stay.
    results.push_back(r);
  }
}

const bool PhysicsRaycaster::registered = TypeBuilder<PhysicsRaycaster>("PhysicsRaycaster")
                                              .Base<Behaviour>()
                                              .Field("eventMask", &PhysicsRaycaster::eventMask)
                                              .Field("maxDistance", &PhysicsRaycaster::maxDistance)
                                              .Done();

}  // namespace Engine::UI
