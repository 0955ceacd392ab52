#pragma once
// BateItemsStarter: makes a fixed set of distinct look items of the scene's catalogue (hair,
// hands, headdress, shoes) and shows them on the display places of the checkpoints in the
// starter's reach, nearest first, as long as items are free; a checkpoint that leaves reach
// gives its items back. Checkpoints without active display places (IDs up to 9) never take
// part. A catalogue with fewer distinct items of those kinds than maxCount gives all it has.
#include <vector>

#include "engine/core/Ref.h"
#include "game/gameplay/Checkpoint.h"
#include "game/gameplay/StarterMonoBehavior.h"
#include "game/progression/CharacterCustomizeItemType.h"

namespace Game::Scripts::CustomizeCharacterSystem {
class CustomizeItem;
class CustomizeItemObjectsData;
}  // namespace Game::Scripts::CustomizeCharacterSystem

namespace Starter::Implementations {

class BateItemsStarter : public Starters::StarterMonoBehavior<Game::Scripts::CheckpointSystem::Checkpoint> {
 public:
  static constexpr int kDefaultMaxCount = 6;

  void InstantiateItems();
  void SetBateItems();
  bool HasFreeItem() const;
  // A uniformly random free item; null when none is free.
  Game::Scripts::CustomizeCharacterSystem::CustomizeItem* GetFreeItem() const;
  const std::vector<Engine::Ref<Game::Scripts::CustomizeCharacterSystem::CustomizeItem>>& BateItems() const {
    return _bateItems;
  }
  void SetUpItems(Game::Scripts::CustomizeCharacterSystem::CustomizeItemObjectsData* data, int count) {
    customizeItemObjectsData = data;
    maxCount = count;
  }

  static const bool registered;

 protected:
  void Initialize() override;
  void TickUpdate() override { SetBateItems(); }

 private:
  using ItemType = Game::Scripts::CustomizeCharacterSystem::CharacterCustomizeItemType;

  Engine::Ref<Game::Scripts::CustomizeCharacterSystem::CustomizeItemObjectsData> customizeItemObjectsData;
  int maxCount = kDefaultMaxCount;
  std::vector<Engine::Ref<Game::Scripts::CustomizeCharacterSystem::CustomizeItem>> _bateItems;
  const std::vector<ItemType> canUseItemsType{ItemType::Hair, ItemType::Hands, ItemType::Headdress, ItemType::Shoes};
};

}  // namespace Starter::Implementations
