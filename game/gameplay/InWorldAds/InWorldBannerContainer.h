#pragma once
// InWorldBannerContainer: a slot in the level for one in-world ad placement of its type. A
// placement set into it becomes its child at its pose, takes its mesh bend and shows; removed,
// it is switched off and stays parked under the slot until another slot takes it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/sdk/AdPlacement.h"
#include "game/gameplay/InWorldAds/InWorldBannerType.h"

namespace InWorldAds {

class InWorldBannerContainer final : public Engine::Behaviour {
 public:
  InWorldBannerType bannerType = InWorldBannerType::Billboard_970_250;
  int meshSegments = 10;
  float meshBendAmount = 0;
  Engine::Sdk::MeshBendAxis meshBendAxis = Engine::Sdk::MeshBendAxis::Y;
  Engine::Sdk::MeshBendDirection meshBendDirection = Engine::Sdk::MeshBendDirection::Positive;

  // Does nothing while the slot holds one.
  void SetBannerPlacement(Engine::Sdk::AdPlacement* placement);
  // The placement it held (switched off), or null when it held none.
  Engine::Sdk::AdPlacement* RemoveBannerPlacement();

  bool IsOccuped() const { return _isOccuped; }
  Engine::Sdk::AdPlacement* BannerPlacement() const { return _bannerPlacement.Get(); }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  Engine::Ref<Engine::Sdk::AdPlacement> _bannerPlacement;
  bool _isOccuped = false;
};

}  // namespace InWorldAds
