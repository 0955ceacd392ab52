#include "game/progression/CustomizeCharacterDatabase.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Infrastructure {

const bool CustomizeCharacterDatabase::registered =
    Engine::TypeBuilder<CustomizeCharacterDatabase>("CustomizeCharacterDatabase").Done();

}  // namespace Game::Scripts::Infrastructure
