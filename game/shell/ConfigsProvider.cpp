/*
 * Describes the configuration asset to the type registry, listing each of its four pointers under
 * its member's own name. A configuration added to the class needs its own Field line here to be
 * listed.
 */
#include "game/shell/ConfigsProvider.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Infrastructure {

using C = ConfigsProvider;
const bool ConfigsProvider::registered = Engine::TypeBuilder<C>("ConfigsProvider")
                                             .Field("DailyRewardConfig", &C::DailyRewardConfig)
                                             .Field("CharacterStatsConfig", &C::CharacterStatsConfig)
                                             .Field("CameraLookConfig", &C::CameraLookConfig)
                                             .Field("LevelUpConfig", &C::LevelUpConfig)
                                             .Done();

}  // namespace Game::Scripts::Infrastructure
