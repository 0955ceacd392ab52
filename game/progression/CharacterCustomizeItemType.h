#pragma once
// CharacterCustomizeItemType: the slot kinds of a character's look. The member names are stored
// data (preference keys of the saved look, records of the skin strings sent to other players):
// renaming one changes what is stored and sent.
#include <array>

namespace Game::Scripts::CustomizeCharacterSystem {

enum class CharacterCustomizeItemType {
  None = 0,
  Hair = 1,
  Headdress = 2,
  HairColor = 3,
  Face = 4,
  Accessories = 5,
  SkinColor = 6,
  TShirtColor = 7,
  PantsColor = 8,
  Shoes = 9,
  Hands = 10,
};

// Every member in ascending value order, the order looks are loaded and written in.
inline constexpr std::array<CharacterCustomizeItemType, 11> kAllCharacterCustomizeItemTypes{
    CharacterCustomizeItemType::None,       CharacterCustomizeItemType::Hair,
    CharacterCustomizeItemType::Headdress,  CharacterCustomizeItemType::HairColor,
    CharacterCustomizeItemType::Face,       CharacterCustomizeItemType::Accessories,
    CharacterCustomizeItemType::SkinColor,  CharacterCustomizeItemType::TShirtColor,
    CharacterCustomizeItemType::PantsColor, CharacterCustomizeItemType::Shoes,
    CharacterCustomizeItemType::Hands};

}  // namespace Game::Scripts::CustomizeCharacterSystem
