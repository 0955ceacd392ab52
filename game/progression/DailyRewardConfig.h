#pragma once
// DailyRewardConfig: the progress-based daily reward's timer and rewards (a data asset of the
// static data): the named time track it runs on, its length in hours and one reward a day.
//
//   { "type": "DailyRewardConfig", "TimerName": "DailyRewardProgress", "RefreshTime": 24,
//     "DayReward": [{"ItemConfig": "StaticData/ChestItems/CoinPouch", "Count": 50}, ...] }
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Resources.h"
#include "game/progression/ItemConfig.h"

namespace Game::Scripts::Infrastructure {

class DailyRewardConfig : public Engine::DataAsset {
 public:
  struct Reward {
    using IsDataStruct = void;
    std::shared_ptr<Configs::ItemConfig> ItemConfig;
    std::int32_t Count = 0;
  };

  std::string TimerName;
  std::int32_t RefreshTime = 0;  // hours
  std::vector<Reward> DayReward;

  static const bool registered;
};

}  // namespace Game::Scripts::Infrastructure
