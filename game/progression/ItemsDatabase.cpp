#include "game/progression/ItemsDatabase.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Infrastructure {

const bool ItemsDatabase::registered = Engine::TypeBuilder<ItemsDatabase>("ItemsDatabase").Done();

}  // namespace Game::Scripts::Infrastructure
