/*
 * Registers the database type so its list of resource names loads as shared item configs.
 */
#include "game/progression/ItemsDatabase.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Infrastructure {

const bool ItemsDatabase::registered =
    Engine::TypeBuilder<ItemsDatabase>("ItemsDatabase").Field("ItemsConfigs", &ItemsDatabase::ItemsConfigs).Done();

}  // namespace Game::Scripts::Infrastructure
