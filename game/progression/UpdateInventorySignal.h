#pragma once
// UpdateInventorySignal: one change of an inventory count, fired on the signal bus after every
// change (declared by the composition root, so firing it with no subscriber is fine).
#include <cstdint>
#include <string>
#include <utility>

namespace Game::Scripts::Infrastructure::Signals {

struct UpdateInventorySignal {
  UpdateInventorySignal(std::string itemId, std::int32_t oldValue, std::int32_t newValue)
      : ItemId(std::move(itemId)), OldValue(oldValue), NewValue(newValue) {}
  std::string ItemId;
  std::int32_t OldValue;  // 0 when the item was absent
  std::int32_t NewValue;
};

}  // namespace Game::Scripts::Infrastructure::Signals
