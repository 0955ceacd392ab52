/*
 * Registers the object item button, whose one field of its own is the item it offers.
 */
#include "game/progression/CustomizeItemObjectButton.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::CustomizeCharacterSystem::UI {

// The field has the base item type rather than CustomizeObjectDataSO, so that a slot's empty item
// fits too. Code that needs RemoveEars() must therefore check the item's actual type first.
const bool CustomizeItemObjectButton::registered = Engine::TypeBuilder<CustomizeItemObjectButton>(
                                                       "CustomizeItemObjectButton")
                                                       .Base<CustomizeItemButton>()
                                                       .Field("customizeItemData",
                                                              &CustomizeItemObjectButton::customizeItemData)
                                                       .Done();

}  // namespace Game::Scripts::CustomizeCharacterSystem::UI
