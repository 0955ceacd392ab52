#pragma once
// CustomizeCharacterSaveLoad: the saved look, one integer item id per slot in the preference
// store: "CustomizeItem_" + slot kind name, and for accessories "CustomizeItem_AccessoryItem_" +
// accessory slot name (never a key for the kind Accessories itself); -1 is an emptied slot.
// Saving does not flush the store: it is written when the store saves.
#include <string>

#include "game/progression/AccessoryType.h"
#include "game/progression/CharacterCustomizeItemType.h"

namespace Game::Scripts::CustomizeCharacterSystem {

class CustomizeItemDataSO;

class CustomizeCharacterSaveLoad {
 public:
  static constexpr const char* CUSTOMIZE_CHARACTER_ITEM_KEY = "CustomizeItem_";
  static constexpr const char* ACCESSORY_ITEM_KEY = "AccessoryItem_";

  static std::string GetFullPrefsKey(CharacterCustomizeItemType kind);
  static std::string GetFullPrefsKey(AccessoryType slot);
  static bool IsHaveSavedItem(CharacterCustomizeItemType kind);
  static bool IsHaveSavedItem(AccessoryType slot);
  // 0 when nothing is saved.
  static int LoadEquipItemId(CharacterCustomizeItemType kind);
  static int LoadEquipItemId(AccessoryType slot);
  static void SaveEquipItem(const CustomizeItemDataSO& data);
};

}  // namespace Game::Scripts::CustomizeCharacterSystem
