#include "game/progression/LevelUpConfig.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Infrastructure {

const bool LevelUpConfig::registered = Engine::TypeBuilder<LevelUpConfig>("LevelUpConfig").Done();

}  // namespace Game::Scripts::Infrastructure
