#pragma once
// DailyRewardConfig: the daily-reward calendar's timer and rewards (a data asset of the static data).
// Its fields are added with the feature that reads them.
#include "engine/scene/Resources.h"

namespace Game::Scripts::Infrastructure {

class DailyRewardConfig : public Engine::DataAsset {
 public:
  static const bool registered;
};

}  // namespace Game::Scripts::Infrastructure
