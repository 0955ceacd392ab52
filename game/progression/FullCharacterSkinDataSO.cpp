/*
 * Searches a look's item list from the front, by item kind or by accessory slot, and registers the
 * look asset's list with the type system.
 */
#include "game/progression/FullCharacterSkinDataSO.h"

#include "engine/scene/TypeRegistry.h"
#include "game/progression/CustomizeAccessoryObjectDataSO.h"

namespace Game::Scripts::CustomizeCharacterSystem {

// Asked for Accessories, this returns the first one whatever its slot; TryGetAccessoryItem tells
// them apart.
std::shared_ptr<CustomizeItemDataSO> CharacterSkinData::TryGetItem(CharacterCustomizeItemType kind) const {
  for (const auto& item : Items)
    if (item && item->GetCharacterCustomizeItemType() == kind) return item;
  return nullptr;
}

std::shared_ptr<CustomizeItemDataSO> CharacterSkinData::TryGetAccessoryItem(AccessoryType slot) const {
  for (const auto& item : Items) {
    if (!item || item->GetCharacterCustomizeItemType() != CharacterCustomizeItemType::Accessories) continue;
    // The accessory slot is read from the derived asset class, so an item of another class is
    // passed over. In a list of null, belt, glasses, a search for glasses skips two entries and
    // returns the third.
    auto* accessory = dynamic_cast<const CustomizeAccessoryObjectDataSO*>(item.get());
    if (accessory && accessory->GetAccessoryType() == slot) return item;
  }
  return nullptr;
}

const bool FullCharacterSkinDataSO::registered = Engine::TypeBuilder<FullCharacterSkinDataSO>("FullCharacterSkinDataSO")
                                                     .Base<Engine::DataAsset>()
                                                     .Field("itemsDataSO", &FullCharacterSkinDataSO::itemsDataSO)
                                                     .Done();

}  // namespace Game::Scripts::CustomizeCharacterSystem
