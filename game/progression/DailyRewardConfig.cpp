#include "game/progression/DailyRewardConfig.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Infrastructure {

const bool DailyRewardConfig::registered = Engine::TypeBuilder<DailyRewardConfig>("DailyRewardConfig").Done();

}  // namespace Game::Scripts::Infrastructure
