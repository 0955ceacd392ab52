#pragma once
// Helpers for lists of handles that modules keep of their live components: each component
// at most once, dead handles dropped as they are met.
#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

template <typename T>
void AddOnce(std::vector<Ref<T>>& list, T* item) {
  if (std::none_of(list.begin(), list.end(), [&](const Ref<T>& r) { return r.Get() == item; })) list.emplace_back(item);
}

template <typename T>
void Drop(std::vector<Ref<T>>& list, T* item) {
  std::erase_if(list, [&](const Ref<T>& r) { return !r || r.Get() == item; });
}

// A copy of the live entries, for walking while the walk's calls add or remove others.
template <typename T>
std::vector<Ref<T>> Live(std::vector<Ref<T>>& list) {
  std::erase_if(list, [](const Ref<T>& r) { return !r; });
  return list;
}

}  // namespace Engine
