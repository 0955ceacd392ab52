#pragma once
// LazySequence<T>: a sequence whose elements are made when it is iterated, and made again
// on every iteration (a lazy shuffle shuffles again each time it is walked).
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace Game::Scripts::Extensions {

template <typename T>
class LazySequence {
 public:
  using value_type = T;
  using Generator = std::function<std::vector<T>()>;

  explicit LazySequence(Generator generate) : _generate(std::move(generate)) {}

  class Iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    Iterator() = default;
    explicit Iterator(std::shared_ptr<const std::vector<T>> items) : _items(std::move(items)) {}
    const T& operator*() const { return (*_items)[_index]; }
    const T* operator->() const { return &(*_items)[_index]; }
    Iterator& operator++() {
      ++_index;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++_index;
      return before;
    }
    bool operator==(std::default_sentinel_t) const { return !_items || _index >= _items->size(); }

   private:
    std::shared_ptr<const std::vector<T>> _items;
    std::size_t _index = 0;
  };

  // Each call evaluates the sequence anew.
  Iterator begin() const { return Iterator(std::make_shared<const std::vector<T>>(_generate())); }
  std::default_sentinel_t end() const { return {}; }
  std::vector<T> ToList() const { return _generate(); }

 private:
  Generator _generate;
};

}  // namespace Game::Scripts::Extensions
