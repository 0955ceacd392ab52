#include "engine/sdkview/AdBoard.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/LiveInstances.h"
#include "engine/core/Ray.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/sdk/AdPlacement.h"
#include "engine/sdk/InGameAds.h"

namespace Engine::SdkView {

namespace {
// The camera the game gave the in-game ad SDK, else the one the player looks through.
Camera* ViewingCamera() {
  if (auto* given = dynamic_cast<Camera*>(Sdk::InGameAds::MainCamera()); given && given->IsActiveAndEnabled())
    return given;
  if (Camera* main = Camera::Main()) return main;
  const std::vector<Camera*> cameras = Camera::AllCameras();
  return cameras.empty() ? nullptr : cameras.back();  // the deepest draws last, on top
}

// Distance along the ray to the board, or a negative number when the ray misses it. The
// corners of a transformed square make a parallelogram, so two edge coordinates tell.
float HitDistance(const Ray& ray, const std::array<Vector3, 4>& corners) {
  const Vector3 across = corners[3] - corners[0], up = corners[1] - corners[0];
  const Vector3 normal = glm::cross(across, up);
  const float facing = glm::dot(normal, ray.direction);
  if (std::abs(facing) < 1e-8f) return -1;
  const float distance = glm::dot(corners[0] - ray.origin, normal) / facing;
  if (distance < 0) return -1;
  const Vector3 offset = ray.GetPoint(distance) - corners[0];
  const float u = glm::dot(offset, across) / glm::dot(across, across);
  const float v = glm::dot(offset, up) / glm::dot(up, up);
  return u >= 0 && u <= 1 && v >= 0 && v <= 1 ? distance : -1;
}
}  // namespace

std::array<Vector3, 4> AdBoard::Corners(const Sdk::AdPlacement& placement) {
  const Transform* t = placement.GetGameObject()->GetTransform();
  return {t->TransformPoint({-0.5f, -0.5f, 0}), t->TransformPoint({-0.5f, 0.5f, 0}), t->TransformPoint({0.5f, 0.5f, 0}),
          t->TransformPoint({0.5f, -0.5f, 0})};
}

Sdk::AdPlacement* AdBoard::At(Vector2 screenPoint) {
  const Camera* camera = ViewingCamera();
  if (!camera) return nullptr;
  const Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
  Sdk::AdPlacement* nearest = nullptr;
  float nearestDistance = std::numeric_limits<float>::infinity();
  for (Sdk::AdPlacement* placement : LiveInstances<Sdk::AdPlacement>::OnActiveObjects()) {
    if (!placement->IsShowingAd()) continue;
    const float distance = HitDistance(ray, Corners(*placement));
    if (distance >= 0 && distance < nearestDistance) {
      nearest = placement;
      nearestDistance = distance;
    }
  }
  return nearest;
}

}  // namespace Engine::SdkView
