#pragma once
// DailyRewardItemDataSO: what one day of the daily-reward calendar pays.
//
//   { "type": "DailyRewardItemDataSO", "resourceType": "Coins", "resourceCount": 100 }
#include <cstdint>

#include "engine/scene/Resources.h"
#include "game/shell/Currency/ResourceType.h"

namespace Game::Scripts::Menu::DailyReward {

class DailyRewardItemDataSO : public Engine::DataAsset {
 public:
  GameResources::ResourceType resourceType = GameResources::ResourceType::Coins;
  std::int32_t resourceCount = 0;

  static const bool registered;
};

}  // namespace Game::Scripts::Menu::DailyReward
