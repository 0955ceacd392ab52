#pragma once
// BateItemPlaces: the look-item displays of one checkpoint. It shows up to a number of items
// drawn once from countItems (never more than it has places), each on a random empty place,
// and gives them all back when its checkpoint leaves the bait starter's reach. Only
// checkpoints from ID 10 on initialise theirs; until then it takes part in nothing.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/game/IntRange.h"

namespace Game::Scripts::CustomizeCharacterSystem {
class CustomizeItem;
}

namespace Game::Scripts::Level {

class BateItemPlace;

class BateItemPlaces : public Engine::Behaviour {
 public:
  void Initialize();
  bool IsActive() const { return _isActive; }
  // Active, fewer shown than its count, and an empty place left.
  bool CanSetItem() const;
  void SetItem(CustomizeCharacterSystem::CustomizeItem* item);
  // Every shown item, in place order; the places are empty afterwards.
  std::vector<CustomizeCharacterSystem::CustomizeItem*> RemoveItems();
  int CurrentItemsCount() const { return _currentItemsCount; }
  int MaxItemsCount() const { return _maxItemsCount; }
  const std::vector<Engine::Ref<BateItemPlace>>& Places() const { return places; }

  // What places built in code set instead of the scene file.
  void SetUp(std::vector<BateItemPlace*> displayPlaces, DataTypes::IntRange count);

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  int ShownCount() const;

  std::vector<Engine::Ref<BateItemPlace>> places;
  DataTypes::IntRange countItems{1, 1};
  int _maxItemsCount = 0;
  int _currentItemsCount = 0;
  bool _isActive = false;
};

}  // namespace Game::Scripts::Level
