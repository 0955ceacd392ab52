#pragma once
// RandomList<T>: a list that hands out its elements in a shuffled order, cycling through the
// same order until its size has changed by two or more since the last shuffle (adding or
// removing one element keeps the order going) or ForceShuffle is called.
#include <cstdlib>
#include <vector>

#include "framework/core/Utils.h"

namespace ORBEX {

template <typename T>
class RandomList : public std::vector<T> {
 public:
  explicit RandomList(int capacity = 0) { this->reserve(static_cast<std::size_t>(capacity > 0 ? capacity : 0)); }
  explicit RandomList(const std::vector<T>& source) : std::vector<T>(source) {}

  // The next element; T's default value for an empty list.
  T Get() {
    const int count = static_cast<int>(this->size());
    if (count == 0) return T{};
    if (std::abs(last_shuffled - count) >= 2) {
      Utils::ShuffleThis(static_cast<std::vector<T>&>(*this));
      last_shuffled = count;
      index = 0;
    }
    index = (index + 1) % count;
    return (*this)[static_cast<std::size_t>(index)];
  }
  void ForceShuffle() { last_shuffled = kNeverShuffled; }
  // The position last handed out.
  int Index() const { return index; }

 private:
  static constexpr int kNeverShuffled = -3;
  int last_shuffled = kNeverShuffled;  // the element count at the last shuffle
  int index = 0;
};

}  // namespace ORBEX
