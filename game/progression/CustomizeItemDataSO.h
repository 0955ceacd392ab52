#pragma once
// CustomizeItemDataSO: the data asset that names one look item. The id -1 is the empty item of
// a slot: putting it on empties the slot. Ids are unique within one slot kind (within one
// accessory slot for accessories), not across kinds.
//
// nameKey (the item's name in the text tables) and price (soft currency; 0 for a free item)
// are what the customization window shows.
#include <string>
#include <typeinfo>

#include "engine/scene/Resources.h"
#include "game/progression/ICustomData.h"

namespace Game::Scripts::CustomizeCharacterSystem {

class CustomizeItemDataSO : public Engine::DataAsset, public ICustomData {
 public:
  static constexpr int kEmptyId = -1;

  int ID() const override { return id; }
  void SetID(int value) { id = value; }
  CharacterCustomizeItemType GetCharacterCustomizeItemType() const override { return characterCustomizeItemType; }
  void SetCharacterCustomizeItemType(CharacterCustomizeItemType kind) { characterCustomizeItemType = kind; }
  const std::type_info& Type() const override { return typeid(*this); }
  const CustomizeItemDataSO& DataAsset() const override { return *this; }

  const std::string& NameKey() const { return nameKey; }
  int Price() const { return price; }
  bool IsFree() const { return price <= 0; }

  static const bool registered;

 protected:
  CustomizeItemDataSO() = default;

 private:
  int id = 0;
  CharacterCustomizeItemType characterCustomizeItemType = CharacterCustomizeItemType::None;
  std::string nameKey;
  int price = 0;
};

}  // namespace Game::Scripts::CustomizeCharacterSystem
