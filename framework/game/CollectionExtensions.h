#pragma once
// CollectionExtensions: emptiness of a sized collection.
#include <concepts>
#include <cstddef>

namespace Game::Scripts::Extensions {

class CollectionExtensions {
 public:
  template <typename Collection>
  requires requires(const Collection& c) {
    { c.size() } -> std::convertible_to<std::size_t>;
  }
  static bool IsEmpty(const Collection& t) { return t.size() == 0; }
};

}  // namespace Game::Scripts::Extensions
