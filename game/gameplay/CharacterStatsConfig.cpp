#include "game/gameplay/CharacterStatsConfig.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Infrastructure {

const bool CharacterStatsConfig::registered = Engine::TypeBuilder<CharacterStatsConfig>("CharacterStatsConfig").Done();

}  // namespace Game::Scripts::Infrastructure
