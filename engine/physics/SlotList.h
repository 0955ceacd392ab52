#pragma once
// SlotList: the worlds' lists of registered colliders. Each item keeps its index in the list
// (`_registrySlot`, -1 when not listed), so removal is a swap with the last entry.
#include <cstddef>
#include <vector>

namespace Engine {

// A friend of the listed types, whose slot field is private.
struct SlotList {

  // True when the item was added (it was not listed yet).
  template <typename T>
  static bool Add(std::vector<T*>& list, T* item) {
    if (item->_registrySlot >= 0) return false;
    item->_registrySlot = static_cast<int>(list.size());
    list.push_back(item);
    return true;
  }

  // True when the item was removed (it was listed).
  template <typename T>
  static bool Remove(std::vector<T*>& list, T* item) {
    if (item->_registrySlot < 0) return false;
    const auto slot = static_cast<std::size_t>(item->_registrySlot);
    list[slot] = list.back();
    list[slot]->_registrySlot = static_cast<int>(slot);
    list.pop_back();
    item->_registrySlot = -1;
    return true;
  }
};

}  // namespace Engine
