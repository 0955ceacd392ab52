/*
 * Registers the colour item button, whose one field of its own is the item it offers.
 */
#include "game/progression/CustomizeItemMaterialButton.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::CustomizeCharacterSystem::UI {

// The field's type is the material item, narrower than what CustomizeItemData() returns, so code
// holding only the base button sees a plain CustomizeItemDataSO, or null when no item is set.
const bool CustomizeItemMaterialButton::registered = Engine::TypeBuilder<CustomizeItemMaterialButton>(
                                                         "CustomizeItemMaterialButton")
                                                         .Base<CustomizeItemButton>()
                                                         .Field("customizeItemData",
                                                                &CustomizeItemMaterialButton::customizeItemData)
                                                         .Done();

}  // namespace Game::Scripts::CustomizeCharacterSystem::UI
