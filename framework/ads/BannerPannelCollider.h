#pragma once
// BannerPannelCollider: keeps the object's 2D box collider over the banner's area, so taps
// meant for the banner do not reach the game below it. The box grows on both axes by
// `margin` times the banner's height and sits inside the screen from the banner's anchor.
#include "engine/core/Ref.h"
#include "framework/ads/BannerListener.h"

namespace Engine {
class BoxCollider2D;
class Camera;
}  // namespace Engine

namespace ORBEX::ADS::Core {

class BannerPannelCollider : public BannerListener {
 public:
  void BannerUpdated(Engine::Vector2 size, Engine::Vector2 anchor) override;

  float margin = 0.2f;

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::BoxCollider2D> collider2d;
  Engine::Ref<Engine::Camera> mainCamera;

  static const bool registered;
};

}  // namespace ORBEX::ADS::Core
