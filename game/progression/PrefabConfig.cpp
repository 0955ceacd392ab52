/*
 * Registers the icon and the prefab address as named fields of the asset type.
 */
#include "game/progression/PrefabConfig.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Infrastructure::Configs {

// These names are the JSON keys, so renaming one here means changing the assets too.
const bool PrefabConfig::registered = Engine::TypeBuilder<PrefabConfig>("PrefabConfig")
                                          .Field("Icon", &PrefabConfig::Icon)
                                          .Field("Prefab", &PrefabConfig::Prefab)
                                          .Done();

}  // namespace Game::Scripts::Infrastructure::Configs
