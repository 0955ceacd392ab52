#pragma once
// ICustomizableCharacter: a character that others dress (bots, menu mannequins).

namespace Game::Scripts::CustomizeCharacterSystem {

class CharacterEquipData;

class ICustomizableCharacter {
 public:
  virtual ~ICustomizableCharacter() = default;
  virtual CharacterEquipData* GetCharacterEquipData() = 0;
};

}  // namespace Game::Scripts::CustomizeCharacterSystem
