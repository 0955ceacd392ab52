/*
 * Makes the base look item loadable from data by tying its four private fields to their data keys.
 * Derived item types name this one as their base, so these keys are registered once, here.
 */
#include "game/progression/CustomizeItemDataSO.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::CustomizeCharacterSystem {

// A key missing from the data leaves the member's default. Without "id" an item keeps 0, which is
// not the empty id -1, and without "price" it keeps 0, so IsFree() is true.
const bool CustomizeItemDataSO::registered = Engine::TypeBuilder<CustomizeItemDataSO>("CustomizeItemDataSO")
                                                 .Base<Engine::DataAsset>()
                                                 .Field("id", &CustomizeItemDataSO::id)
                                                 .Field("characterCustomizeItemType",
                                                        &CustomizeItemDataSO::characterCustomizeItemType)
                                                 .Field("nameKey", &CustomizeItemDataSO::nameKey)
                                                 .Field("price", &CustomizeItemDataSO::price)
                                                 .Done();

}  // namespace Game::Scripts::CustomizeCharacterSystem
