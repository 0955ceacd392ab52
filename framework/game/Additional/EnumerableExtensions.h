#pragma once
// The game's second set of sequence helpers. It shares the global class's rules except
// GetNextOrFirst, which steps on from the FIRST occurrence of current: for [A, B, A] and A
// this one gives B, the global one A.
#include "framework/game/EnumerableExtensions.h"

namespace Game::Scripts::Additional::Extensions {

class EnumerableExtensions {
  using Global = ::EnumerableExtensions;
  template <typename R>
  using E = Game::Scripts::Extensions::SequenceElement<R>;
  template <typename T>
  using Lazy = Game::Scripts::Extensions::LazySequence<T>;

 public:
  template <typename Range, typename Action>
  static void ForEach(const Range& sequence, Action action) {
    Global::ForEach(sequence, std::move(action));
  }
  template <typename Range>
  static Lazy<E<Range>> Randomize(const Range& enumerable) {
    return Global::Randomize(enumerable);
  }
  template <typename Range>
  static E<Range> GetRandomElement(const Range& enumerable) {
    return Global::GetRandomElement(enumerable);
  }
  template <typename Range>
  static E<Range> GetNext(const Range& source, int& index) {
    return Global::GetNext(source, index);
  }
  // The element after the first occurrence of current (the first element after the last
  // one, or when current is absent). Throws std::out_of_range for an empty source.
  template <typename Range>
  static E<Range> GetNextOrFirst(const Range& source, const E<Range>& current) {
    auto items = Game::Scripts::Extensions::ToList(source);
    auto found = std::find(items.begin(), items.end(), current);
    long long answer = 0;
    if (found != items.end()) {
      const long long p = found - items.begin();
      answer = static_cast<long long>(items.size()) - 1 < p + 1 ? 0 : p + 1;
    }
    return Global::At(items, answer);
  }
  template <typename T, typename Hits>
  static Lazy<T*> CastToComponent(const Hits& hits) {
    return Global::template CastToComponent<T>(hits);
  }
  template <typename Range>
  static Lazy<E<Range>> TakeLast(const Range& source, int number) {
    return Global::TakeLast(source, number);
  }
};

}  // namespace Game::Scripts::Additional::Extensions
