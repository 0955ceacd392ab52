#pragma once
// CustomizeItem: the component on a look item's template (and on every instance made from it):
// the item it shows and the slot kinds it empties when it is put on. removeAccessories is
// carried in the data; putting an item on empties only the kinds of removeItems.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/progression/AccessoryType.h"
#include "game/progression/CharacterCustomizeItemType.h"
#include "game/progression/CustomizeItemDataSO.h"

namespace Game::Scripts::CustomizeCharacterSystem {

class CustomizeItem : public Engine::Component {
 public:
  struct ConflictData {
    using IsDataStruct = void;
    std::vector<CharacterCustomizeItemType> removeItems;
    std::vector<AccessoryType> removeAccessories;

    const std::vector<CharacterCustomizeItemType>& RemoveItems() const { return removeItems; }
    const std::vector<AccessoryType>& RemoveAccessories() const { return removeAccessories; }
  };

  const std::shared_ptr<CustomizeItemDataSO>& CustomizeItemData() const { return itemDataSo; }
  void SetCustomizeItemData(std::shared_ptr<CustomizeItemDataSO> data) { itemDataSo = std::move(data); }
  const ConflictData& ConflictItemsData() const { return conflictItemsData; }
  ConflictData& ConflictItemsData() { return conflictItemsData; }

  static const bool registered;

 protected:
  CustomizeItem() = default;
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  std::shared_ptr<CustomizeItemDataSO> itemDataSo;
  ConflictData conflictItemsData;
};

// An item shown as one object in one slot container.
class CustomizeItemObject : public CustomizeItem {
 public:
  static const bool registered;
};

// An accessory, shown in one accessory slot.
class CustomizeItemObjectAccessory : public CustomizeItemObject {
 public:
  static const bool registered;
};

}  // namespace Game::Scripts::CustomizeCharacterSystem
