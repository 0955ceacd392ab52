#pragma once
// InWorldBannersVisibility: shows the level's ad slots that the camera faces and is near, and
// fills them with free placements of their type, nearest slot first. A slot is seen when it
// lies in the detection box (centred on the camera, not turned with it) and within maxAngle of
// the camera's forward direction. Every checkInterval seconds of game time (and at start): seen
// slots switch on and take a free placement, or, with none free, the placement of the nearest
// farther slot of their type; unseen slots switch off and free theirs. So nearer slots win
// when placements are few, and no placement is ever in two slots.
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/sdk/AdPlacement.h"
#include "game/gameplay/InWorldAds/InWorldBannerContainer.h"
#include "game/gameplay/InWorldAds/InWorldBannerType.h"

namespace InWorldAds {

struct InWorldBannersData {
  using IsDataStruct = void;
  InWorldBannerType bannerType = InWorldBannerType::Billboard_970_250;
  std::vector<Engine::Ref<Engine::Sdk::AdPlacement>> placement;
};

// A box by centre and size, relative to the camera's position.
struct DetectionBounds {
  using IsDataStruct = void;
  Engine::Vector3 center{0, 0, 0};
  Engine::Vector3 size{60, 40, 60};
};

class InWorldBannersVisibility final : public Engine::Behaviour {
 public:
  std::vector<InWorldBannersData> bannersDatas;
  std::vector<Engine::Ref<InWorldBannerContainer>> bannerContainers;
  DetectionBounds detectionBounds;
  float maxAngle = 45;
  float checkInterval = 0.5f;

  // One check now: what the timer runs.
  void CheckVisibility();
  // Whether the slot's position is seen from the camera now.
  bool IsVisible(const InWorldBannerContainer& container) const;
  // Whether the placement is in its type's list and free (false when it is in use or unknown).
  bool IsFree(const Engine::Sdk::AdPlacement* placement) const;

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kUpdate; }
  void Start() override;
  void Update() override;

 private:
  using FreeList = std::vector<std::pair<Engine::Ref<Engine::Sdk::AdPlacement>, bool>>;
  FreeList* FreeListOf(InWorldBannerType type);
  Engine::Sdk::AdPlacement* TakeFree(InWorldBannerType type);
  void MarkFree(InWorldBannerType type, Engine::Sdk::AdPlacement* placement);

  Engine::Ref<Engine::Camera> _camera;
  float _cosMaxAngle = 0;
  float _sinceCheck = 0;
  bool _started = false;
  std::vector<std::pair<InWorldBannerType, FreeList>> _freeBanners;
};

}  // namespace InWorldAds
