#pragma once
// BannerListener: a scene component that follows the small banner's size and anchor while it
// is enabled: once when enabled, then whenever the banner shows or hides or the enabled ad
// kinds change. A hidden banner reads as size (0, 0) at the bottom centre.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/sdk/AdPosition.h"

namespace ORBEX::ADS::Core {

class BannerListener : public Engine::Behaviour {
 public:
  // size in pixels; anchor in screen fractions with the origin at the bottom-left.
  virtual void BannerUpdated(Engine::Vector2 size, Engine::Vector2 anchor);
  void UpdateBannerPanel();
  static Engine::Vector2 GetAnchor(Engine::Sdk::AdPosition position);

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnAdsEnabled(bool) { UpdateBannerPanel(); }
};

}  // namespace ORBEX::ADS::Core
