/*
 * Classifies slot kinds through one shared table, which both validity checks read, so a kind can
 * never count as object and material at once.
 */
#include "game/progression/CustomizeCharacterBuffer.h"

namespace Game::Scripts::CustomizeCharacterSystem {

const std::map<CharacterCustomizeItemType, CustomizeType>& CustomizeCharacterBuffer::ItemByType() {
  using K = CharacterCustomizeItemType;
  // Built on the first call and kept for the whole run, so the returned reference stays valid. A
  // new slot kind needs a row here, or both checks refuse it.
  static const std::map<K, CustomizeType> table{
      {K::Hair, CustomizeType::Object},          {K::Headdress, CustomizeType::Object},
      {K::HairColor, CustomizeType::Material},   {K::Face, CustomizeType::Material},
      {K::Accessories, CustomizeType::Object},   {K::SkinColor, CustomizeType::Material},
      {K::TShirtColor, CustomizeType::Material}, {K::PantsColor, CustomizeType::Material},
      {K::Shoes, CustomizeType::Object},         {K::Hands, CustomizeType::Object}};
  return table;
}

bool CustomizeCharacterBuffer::IsValidItemTypeToObject(CharacterCustomizeItemType kind) {
  // Looked up with find because operator[] would need a table that can be changed.
  auto found = ItemByType().find(kind);
  return found != ItemByType().end() && found->second == CustomizeType::Object;
}

bool CustomizeCharacterBuffer::IsValidItemTypeToMaterial(CharacterCustomizeItemType kind) {
  auto found = ItemByType().find(kind);
  return found != ItemByType().end() && found->second == CustomizeType::Material;
}

}  // namespace Game::Scripts::CustomizeCharacterSystem
