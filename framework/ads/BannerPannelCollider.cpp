/*
 * Converts the banner's pixel size and screen anchor into world units and fits the box collider to
 * them on each update. Awake looks up the collider and camera once, and updates reuse them.
 */
#include "framework/ads/BannerPannelCollider.h"

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/core/GetScreen.h"

namespace ORBEX::ADS::Core {

const bool BannerPannelCollider::registered = Engine::TypeBuilder<BannerPannelCollider>("BannerPannelCollider")
                                                  .Base<Engine::Behaviour>()
                                                  .Field("margin", &BannerPannelCollider::margin)
                                                  .Done();

void BannerPannelCollider::Awake() {
  collider2d = GetComponent<Engine::BoxCollider2D>();
  mainCamera = GetScreen::FindCamera();
}

void BannerPannelCollider::BannerUpdated(Engine::Vector2 size, Engine::Vector2 anchor) {
  Engine::BoxCollider2D* box = collider2d.Get();
  if (!box) return;
  float w = 0, h = 0;
  Engine::Vector3 p{0, 0, 0};
  // Without a camera, size and position stay zero, so the box shrinks to nothing at the origin.
  if (Engine::Camera* camera = mainCamera.Get()) {
    // Subtracting two converted points cancels the camera's own position and leaves a pure length.
    const Engine::Vector3 origin = camera->ScreenToWorldPoint({0, 0, 0});
    const Engine::Vector3 corner = camera->ScreenToWorldPoint({size.x, size.y, 0});
    w = corner.x - origin.x;
    h = corner.y - origin.y;
    p = camera->ScreenToWorldPoint({anchor.x * static_cast<float>(Engine::Screen::Width()),
                                    anchor.y * static_cast<float>(Engine::Screen::Height()), 0});
  }
  box->SetSize({w + h * margin, h + h * margin});
  // Moves the box inward from the anchor. At {0.5, 0} the offset is {0, h / 2}; at {1, 1} it is
  // {-w / 2, -h / 2}.
  box->SetOffset({(1 - 2 * anchor.x) * w / 2, (1 - 2 * anchor.y) * h / 2});
  GetTransform()->SetPosition({p.x, p.y, 0});
}

}  // namespace ORBEX::ADS::Core
