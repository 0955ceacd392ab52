/*
 * Builds the preference key of a slot and tests, reads or writes the item id kept under it. Saving
 * and loading meet only through GetFullPrefsKey, so if a name given by EnumNames or a prefix
 * changes, ids stored under the old key are no longer found.
 */
#include "game/progression/CustomizeCharacterSaveLoad.h"

#include "engine/scene/EnumNames.h"
#include "engine/scene/PlayerPrefs.h"
#include "game/progression/CustomizeAccessoryObjectDataSO.h"

namespace Game::Scripts::CustomizeCharacterSystem {

std::string CustomizeCharacterSaveLoad::GetFullPrefsKey(CharacterCustomizeItemType kind) {
  return std::string(CUSTOMIZE_CHARACTER_ITEM_KEY) + Engine::EnumNames<CharacterCustomizeItemType>::Name(kind);
}

std::string CustomizeCharacterSaveLoad::GetFullPrefsKey(AccessoryType slot) {
  return std::string(CUSTOMIZE_CHARACTER_ITEM_KEY) + ACCESSORY_ITEM_KEY + Engine::EnumNames<AccessoryType>::Name(slot);
}

bool CustomizeCharacterSaveLoad::IsHaveSavedItem(CharacterCustomizeItemType kind) {
  return Engine::PlayerPrefs::HasKey(GetFullPrefsKey(kind));
}

bool CustomizeCharacterSaveLoad::IsHaveSavedItem(AccessoryType slot) {
  return Engine::PlayerPrefs::HasKey(GetFullPrefsKey(slot));
}

// A stored 0 and a missing key give the same result, so a caller that must tell them apart asks
// IsHaveSavedItem first.
int CustomizeCharacterSaveLoad::LoadEquipItemId(CharacterCustomizeItemType kind) {
  return Engine::PlayerPrefs::GetInt(GetFullPrefsKey(kind));
}

int CustomizeCharacterSaveLoad::LoadEquipItemId(AccessoryType slot) {
  return Engine::PlayerPrefs::GetInt(GetFullPrefsKey(slot));
}

void CustomizeCharacterSaveLoad::SaveEquipItem(const CustomizeItemDataSO& data) {
  if (data.GetCharacterCustomizeItemType() == CharacterCustomizeItemType::Accessories) {
    // The kind only says that this is an accessory; its slot is known to the derived type. An item
    // of this kind but of another type is filed under the slot None.
    auto* accessory = dynamic_cast<const CustomizeAccessoryObjectDataSO*>(&data);
    const AccessoryType slot = accessory ? accessory->GetAccessoryType() : AccessoryType::None;
    Engine::PlayerPrefs::SetInt(GetFullPrefsKey(slot), data.ID());
    return;
  }
  Engine::PlayerPrefs::SetInt(GetFullPrefsKey(data.GetCharacterCustomizeItemType()), data.ID());
}

}  // namespace Game::Scripts::CustomizeCharacterSystem
