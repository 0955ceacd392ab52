/*
 * Makes chest configurations readable from JSON data by tying each key to the member it fills, for
 * the drops as well as for the chest itself.
 */
#include "game/progression/ChestConfig.h"

#include "engine/scene/FieldCodec.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Infrastructure::Configs {

using Engine::StructFields;

// Runs during static initialisation. The drop's keys come first because the ChestDrops list is
// read through them, and && stops the chain at the first Add that returns false, so ChestConfig is
// then not registered at all.
const bool ChestConfig::registered = StructFields<ChestDrop>::Add("ItemConfig", &ChestDrop::ItemConfig) &&
                                     StructFields<ChestDrop>::Add("ResourceType", &ChestDrop::ResourceType) &&
                                     StructFields<ChestDrop>::Add("Count", &ChestDrop::Count) &&
                                     StructFields<ChestDrop>::Add("Chance", &ChestDrop::Chance) &&
                                     Engine::TypeBuilder<ChestConfig>("ChestConfig")
                                         .Base<PrefabConfig>()
                                         .Field("Id", &ChestConfig::Id)
                                         .Field("Name", &ChestConfig::Name)
                                         .Field("RefreshTime", &ChestConfig::RefreshTime)
                                         .Field("ChestDrops", &ChestConfig::ChestDrops)
                                         .Done();

}  // namespace Game::Scripts::Infrastructure::Configs
