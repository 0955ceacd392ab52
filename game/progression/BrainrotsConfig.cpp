/*
 * Registers the brainrot configuration type so that data files can create it by name; Icon and
 * Prefab are not listed here because they come with the PrefabConfig base.
 */
#include "game/progression/BrainrotsConfig.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Infrastructure::Configs {

const bool BrainrotsConfig::registered = Engine::TypeBuilder<BrainrotsConfig>("BrainrotsConfig")
                                             .Base<PrefabConfig>()
                                             .Field("Id", &BrainrotsConfig::Id)
                                             .Field("PhraseClip", &BrainrotsConfig::PhraseClip)
                                             .Done();

}  // namespace Game::Scripts::Infrastructure::Configs
