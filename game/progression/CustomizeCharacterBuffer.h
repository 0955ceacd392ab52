#pragma once
// CustomizeCharacterBuffer: which slot kinds are shown as objects and which recolour a
// material. None and values outside the table are neither.
#include <map>

#include "game/progression/CharacterCustomizeItemType.h"
#include "game/progression/CustomizeType.h"

namespace Game::Scripts::CustomizeCharacterSystem {

class CustomizeCharacterBuffer {
 public:
  static const std::map<CharacterCustomizeItemType, CustomizeType>& ItemByType();
  static bool IsValidItemTypeToObject(CharacterCustomizeItemType kind);
  static bool IsValidItemTypeToMaterial(CharacterCustomizeItemType kind);
};

}  // namespace Game::Scripts::CustomizeCharacterSystem
