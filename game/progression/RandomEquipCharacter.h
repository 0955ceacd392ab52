#pragma once
// RandomEquipCharacter: random looks for a level's bots, drawn from the scene's look
// catalogue. On first use it picks, per object entry of canEquipTypes, a few distinct item
// templates of that kind (a count drawn from the entry's range) and pools one instance of each
// under "CustomizeItemsPool": every bot of the scene wears from that same small variety. A bot
// then gets, entry by entry, a random colour of each material kind and, with a 70 % chance per
// object kind, a pooled item of it (a headdress and hair take each other off); otherwise the
// slot stays empty. Accessories are not dressed at random.
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/game/IntRange.h"
#include "game/gameplay/PoolList.h"
#include "game/progression/CharacterCustomizeItemType.h"
#include "game/progression/CustomizeItem.h"
#include "game/progression/CustomizeItemObjectsData.h"
#include "game/progression/ICustomizableCharacter.h"

namespace Game::Scripts::CustomizeCharacterSystem {

class CharacterEquiper;

class RandomEquipCharacter : public Engine::Behaviour {
 public:
  struct EquipTypesByCount {
    using IsDataStruct = void;
    CharacterCustomizeItemType customizeItemType = CharacterCustomizeItemType::None;
    DataTypes::IntRange rangeCount;
    CharacterCustomizeItemType CustomizeItemType() const { return customizeItemType; }
    const DataTypes::IntRange& RangeCount() const { return rangeCount; }
  };

  static constexpr int kItemChancePercent = 70;
  static constexpr const char* kPoolName = "CustomizeItemsPool";

  // Makes the pool once; later calls return at once.
  void Initialize();
  void RandomizeCharacter(ICustomizableCharacter& character);

  using ItemPool = TempMultiLevel::LowPolyLevel::Scripts::PoolList<CustomizeItem>;
  // Null before the first use.
  const ItemPool* Pool() const { return _customizeItemObjectsPool.get(); }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  void ReleaseShown(CharacterEquiper& equiper, CharacterCustomizeItemType kind);

  Engine::Ref<CustomizeItemObjectsData> customizeItemObjectsData;
  std::vector<EquipTypesByCount> canEquipTypes;
  std::unique_ptr<ItemPool> _customizeItemObjectsPool;
  // Instances this component handed out: a bot's own authored item is hidden, not pooled.
  std::unordered_set<int> _handedOut;
};

}  // namespace Game::Scripts::CustomizeCharacterSystem
