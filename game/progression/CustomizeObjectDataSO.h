#pragma once
// CustomizeObjectDataSO: an item shown as an object (hair, headdress, shoes, hands).
#include "game/progression/CustomizeItemDataSO.h"

namespace Game::Scripts::CustomizeCharacterSystem {

class CustomizeObjectDataSO : public CustomizeItemDataSO {
 public:
  bool RemoveEars() const { return removeEars; }
  // Only a headdress sits where the ears are.
  bool UseEars() const { return GetCharacterCustomizeItemType() == CharacterCustomizeItemType::Headdress; }

  static const bool registered;

 private:
  bool removeEars = false;
};

}  // namespace Game::Scripts::CustomizeCharacterSystem
