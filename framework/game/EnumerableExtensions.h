#pragma once
// EnumerableExtensions: random picks, shuffles, cyclic stepping and emptiness tests over any
// range (std containers, LazySequence). Lazy results copy their source's elements when they
// are made, so they never refer to a container that has gone; their order is drawn again on
// every iteration.
//
// Two random sources: Randomize and GetRandomElement order by a fresh identifier per element
// (Engine::Guid, independent of the shared generator's seed); the other picks use the shared
// generator. Misuse (stepping past the end, an empty source where an element is needed)
// throws std::out_of_range, as an indexer would.
#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "framework/game/LazySequence.h"
#include "framework/game/SequenceElement.h"

class EnumerableExtensions {
  template <typename R>
  using E = Game::Scripts::Extensions::SequenceElement<R>;
  template <typename T>
  using Lazy = Game::Scripts::Extensions::LazySequence<T>;

 public:
  // Calls action on every element in order; an exception from action goes to the caller.
  template <typename Range, typename Action>
  requires std::invocable < Action&, const E<Range>
  & > static void ForEach(const Range& sequence, Action action) {
    for (const auto& element : sequence) action(element);
  }
  // The same, passing each element's position, counted from 0.
  template <typename Range, typename Action>
  requires std::invocable < Action&, const E<Range>
  &, int > static void ForEach(const Range& sequence, Action action) {
    int position = 0;
    for (const auto& element : sequence) action(element, position++);
  }

  // Ordered by a fresh random identifier per element, drawn on every iteration.
  template <typename Range>
  static Lazy<E<Range>> Randomize(const Range& enumerable) {
    auto items = Game::Scripts::Extensions::ToList(enumerable);
    return Lazy<E<Range>>([items] { return Shuffled(items); });
  }

  // The first element of Randomize; the default value when the sequence is empty.
  template <typename Range>
  static E<Range> GetRandomElement(const Range& enumerable) {
    return FirstByIdentifier(Game::Scripts::Extensions::ToList(enumerable));
  }
  // The same over the elements the predicate accepts (it is called once per element).
  template <typename Range, typename Predicate>
  static E<Range> GetRandomElement(const Range& enumerable, Predicate predicate) {
    std::vector<E<Range>> accepted;
    for (const auto& element : enumerable)
      if (predicate(element)) accepted.push_back(element);
    return FirstByIdentifier(accepted);
  }

  // count elements in an order drawn by a unit float per element (stable on equal draws):
  // all of them when count exceeds the size, none when count <= 0. Distinct by position.
  template <typename Range>
  static Lazy<E<Range>> GetRandomDistinctElements(const Range& source, int count) {
    auto items = Game::Scripts::Extensions::ToList(source);
    return Lazy<E<Range>>([items, count] {
      std::vector<std::pair<float, std::size_t>> keys;
      keys.reserve(items.size());
      for (std::size_t i = 0; i < items.size(); ++i) keys.emplace_back(Engine::Random::Value(), i);
      std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
      std::vector<E<Range>> picked;
      const std::size_t take = count <= 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(count), items.size());
      for (std::size_t i = 0; i < take; ++i) picked.push_back(items[keys[i].second]);
      return picked;
    });
  }

  // One element at a uniformly drawn index; the default value when empty (or null).
  template <typename Range>
  static E<Range> PickRandom(const Range& collection) {
    const auto size = static_cast<int>(std::distance(std::begin(collection), std::end(collection)));
    if (size == 0) return E<Range>{};
    auto it = std::begin(collection);
    std::advance(it, Engine::Random::Range(0, size));
    return *it;
  }
  template <typename Range>
  static E<Range> PickRandom(const Range* collection) {
    return collection ? PickRandom(*collection) : E<Range>{};
  }

  // One element not equal to excludedItem; the default value when none is left (or null).
  template <typename Range>
  static E<Range> PickRandomExcluding(const Range& collection, const E<Range>& excludedItem) {
    std::vector<E<Range>> rest;
    for (const auto& element : collection)
      if (!(element == excludedItem)) rest.push_back(element);
    if (rest.empty()) return E<Range>{};
    return rest[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(rest.size())))];
  }
  template <typename Range>
  static E<Range> PickRandomExcluding(const Range* collection, const E<Range>& excludedItem) {
    return collection ? PickRandomExcluding(*collection, excludedItem) : E<Range>{};
  }

  // Steps index on, wrapping to 0 only when it lands exactly on the count, and returns the
  // element there. Throws std::out_of_range for an empty source or an index past the end.
  template <typename Range>
  static E<Range> GetNext(const Range& source, int& index) {
    auto items = Game::Scripts::Extensions::ToList(source);
    ++index;
    if (index == static_cast<int>(items.size())) index = 0;
    return At(items, index);
  }

  // Whether the last occurrence of current is the last element. False for a null current;
  // an absent current gives true only for an empty source.
  template <typename Range>
  static bool IsLast(const Range& source, const E<Range>& current) {
    if (Game::Scripts::Extensions::IsNullElement(current)) return false;
    auto items = Game::Scripts::Extensions::ToList(source);
    return LastPosition(items, current) + 1 == static_cast<long long>(items.size());
  }

  // The element after the last occurrence of current, wrapping to the first; the first
  // element when current is absent. Throws std::out_of_range for an empty source.
  template <typename Range>
  static E<Range> GetNextOrFirst(const Range& source, const E<Range>& current) {
    auto items = Game::Scripts::Extensions::ToList(source);
    if (IsLast(items, current)) return At(items, 0);
    const long long last = LastPosition(items, current);
    if (last < 0) return At(items, 0);
    return At(items, last + 1 == static_cast<long long>(items.size()) ? 0 : last + 1);
  }

  // The last number elements in order: all when number >= count, none when number <= 0.
  template <typename Range>
  static Lazy<E<Range>> TakeLast(const Range& source, int number) {
    auto items = Game::Scripts::Extensions::ToList(source);
    return Lazy<E<Range>>([items, number] {
      const long long skip = std::max<long long>(0, static_cast<long long>(items.size()) - number);
      return std::vector<E<Range>>(items.begin() + std::min<long long>(skip, static_cast<long long>(items.size())),
                                   items.end());
    });
  }

  // True for a null or empty range; a text of blanks is not empty.
  template <typename Range>
  static bool IsNullOrEmpty(const Range& enumerable) {
    return std::begin(enumerable) == std::end(enumerable);
  }
  template <typename Range>
  static bool IsNullOrEmpty(const Range* enumerable) {
    return !enumerable || IsNullOrEmpty(*enumerable);
  }

  // The first T on each hit's collider object, keeping the hits that have one. Works on the
  // physics hit records (anything with a `collider` component pointer); a hit without a
  // collider throws std::invalid_argument.
  template <typename T, typename Hits>
  static Lazy<T*> CastToComponent(const Hits& hits) {
    auto items = Game::Scripts::Extensions::ToList(hits);
    return Lazy<T*>([items] {
      std::vector<T*> components;
      for (const auto& hit : items) {
        if (!hit.collider) throw std::invalid_argument("a ray-cast hit without a collider");
        if (T* component = hit.collider->template GetComponent<T>()) components.push_back(component);
      }
      return components;
    });
  }

  // The shared building blocks of both extension classes.
  template <typename T>
  static std::vector<T> Shuffled(const std::vector<T>& items) {
    std::vector<std::pair<std::string, std::size_t>> keys;
    keys.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) keys.emplace_back(Engine::Guid::NewGuid(), i);
    // Fixed-width lower-case hex: text order is the order of the 128-bit values.
    std::sort(keys.begin(), keys.end());
    std::vector<T> out;
    out.reserve(items.size());
    for (const auto& key : keys) out.push_back(items[key.second]);
    return out;
  }
  template <typename T>
  static T FirstByIdentifier(const std::vector<T>& items) {
    if (items.empty()) return T{};
    return Shuffled(items).front();
  }
  template <typename T>
  static const T& At(const std::vector<T>& items, long long index) {
    if (index < 0 || index >= static_cast<long long>(items.size()))
      throw std::out_of_range("index " + std::to_string(index) + " is outside a sequence of " +
                              std::to_string(items.size()) + " elements");
    return items[static_cast<std::size_t>(index)];
  }

 private:
  template <typename T>
  static long long LastPosition(const std::vector<T>& items, const T& current) {
    for (long long i = static_cast<long long>(items.size()) - 1; i >= 0; --i)
      if (items[static_cast<std::size_t>(i)] == current) return i;
    return -1;
  }
};
