#pragma once
// ConfigsProvider: the tuning configurations, loaded once at start-up from the resource
// "ConfigsProvider". Each field names the resource of its configuration asset.
#include <memory>

#include "engine/scene/Resources.h"
#include "game/gameplay/CameraLookConfig.h"
#include "game/gameplay/CharacterStatsConfig.h"
#include "game/progression/DailyRewardConfig.h"
#include "game/progression/LevelUpConfig.h"

namespace Game::Scripts::Infrastructure {

class ConfigsProvider : public Engine::DataAsset {
 public:
  std::shared_ptr<Infrastructure::DailyRewardConfig> DailyRewardConfig;
  std::shared_ptr<Infrastructure::CharacterStatsConfig> CharacterStatsConfig;
  std::shared_ptr<Infrastructure::CameraLookConfig> CameraLookConfig;
  std::shared_ptr<Infrastructure::LevelUpConfig> LevelUpConfig;

  static const bool registered;
};

}  // namespace Game::Scripts::Infrastructure
