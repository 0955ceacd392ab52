/*
 * Answers the UI's camera questions by passing them to the Camera on the same game object, which
 * is looked up on each call rather than stored. Without one, points come back unchanged and the
 * depth is 0; the view rotation is read from the transform and needs no camera.
 */
#include "engine/ui/UICameraBridge.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/TypeRegistry.h"

namespace Engine::UI {

Camera* UICameraBridge::Target() const { return GetComponent<Camera>(); }

Vector3 UICameraBridge::ScreenToWorldPoint(Vector3 screen) const {
  Camera* c = Target();
  return c ? c->ScreenToWorldPoint(screen) : screen;
}

Vector3 UICameraBridge::WorldToScreenPoint(Vector3 world) const {
  Camera* c = Target();
  return c ? c->WorldToScreenPoint(world) : world;
}

void UICameraBridge::ScreenPointToRay(Vector2 screen, Vector3& origin, Vector3& direction) const {
  Camera* c = Target();
  if (!c) {
    // Without a camera, screen pixels serve as world units: (640, 360) gives a ray from (640, 360,
    // 0) along +z.
    origin = Vector3(screen, 0);
    direction = {0, 0, 1};
    return;
  }
  Ray ray = c->ScreenPointToRay(Vector3(screen, 0));
  origin = ray.origin;
  direction = ray.direction;
}

Quaternion UICameraBridge::ViewRotation() const { return GetTransform()->Rotation(); }

float UICameraBridge::ViewDepth() const {
  Camera* c = Target();
  return c ? c->Depth() : 0.0f;
}

IUICamera* UICameraBridge::OfMainCamera() {
  Camera* main = Camera::Main();
  if (!main) return nullptr;
  auto* bridge = main->GetComponent<UICameraBridge>();
  // The bridge is added only when missing, so repeated calls return the same one.
  return bridge ? bridge : main->GetGameObject()->AddComponent<UICameraBridge>();
}

const bool UICameraBridge::registered = TypeBuilder<UICameraBridge>("UICameraBridge").Base<Behaviour>().Done();

}  // namespace Engine::UI
