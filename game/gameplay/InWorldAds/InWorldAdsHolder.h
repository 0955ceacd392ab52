#pragma once
// InWorldAdsHolder: the level's in-world ads. With small banner ads disabled it switches its
// object off; else it knows the level's placements, and a board takes clicks only while the
// pointer is not over the UI (a press on a button over a billboard is the button's).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/sdk/AdPlacement.h"

namespace InWorldAds {

class InWorldAdsHolder final : public Engine::Behaviour {
 public:
  const std::vector<Engine::Ref<Engine::Sdk::AdPlacement>>& Placements() const { return placements; }
  // Whether a point of the screen (pixels, bottom-left origin) is over an object of the UI layer.
  static bool IsOverUi(Engine::Vector2 screenPoint);

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kUpdate; }
  void OnEnable() override;
  void Update() override;

 private:
  void SetClickInteraction(bool enabled);

  std::vector<Engine::Ref<Engine::Sdk::AdPlacement>> placements;
};

}  // namespace InWorldAds
