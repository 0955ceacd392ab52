#pragma once
// FullCharacterSkinDataSO: a whole look as a data asset (the default look, the mannequins'
// looks); CharacterSkinData: a look built at run time, an ordered list of item data. A look is
// put on in list order, so a later item of a slot wins over an earlier one.
#include <memory>
#include <vector>

#include "engine/scene/Resources.h"
#include "game/progression/AccessoryType.h"
#include "game/progression/CharacterCustomizeItemType.h"
#include "game/progression/CustomizeItemDataSO.h"

namespace Game::Scripts::CustomizeCharacterSystem {

using CustomizeItemDataList = std::vector<std::shared_ptr<CustomizeItemDataSO>>;

struct CharacterSkinData {
  CharacterSkinData() = default;
  explicit CharacterSkinData(CustomizeItemDataList items) : Items(std::move(items)) {}

  // The first item of that kind, or null.
  std::shared_ptr<CustomizeItemDataSO> TryGetItem(CharacterCustomizeItemType kind) const;
  // The first accessory in that accessory slot, or null.
  std::shared_ptr<CustomizeItemDataSO> TryGetAccessoryItem(AccessoryType slot) const;

  CustomizeItemDataList Items;
};

class FullCharacterSkinDataSO : public Engine::DataAsset {
 public:
  using CharacterSkinData = CustomizeCharacterSystem::CharacterSkinData;

  // A copy: changing it never changes the asset.
  CharacterSkinData Skin() const { return CharacterSkinData(itemsDataSO); }
  const CustomizeItemDataList& ItemsDataSO() const { return itemsDataSO; }
  void SetItemsDataSO(CustomizeItemDataList items) { itemsDataSO = std::move(items); }

  static const bool registered;

 private:
  CustomizeItemDataList itemsDataSO;
};

}  // namespace Game::Scripts::CustomizeCharacterSystem
