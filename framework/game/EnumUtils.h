#pragma once
// EnumUtils: random members and membership tests of enumerations. An enumeration's declared
// values are the entries of its Engine::EnumNames table, in table order (aliases count
// separately), so an enumeration used here must have its name table registered.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/EnumNames.h"

namespace Game::Scripts::Additional::Extensions {

class EnumUtils {
 public:
  // One declared value at a uniformly drawn index. Throws std::out_of_range when the
  // enumeration has no declared values.
  template <typename T>
  requires std::is_enum_v<T>
  static T GetRandomEnum() { return Pick(DeclaredValues<T>()); }

  // The same over the declared values not equal to exclude; throws std::out_of_range when
  // no other value exists.
  template <typename T>
  requires std::is_enum_v<T>
  static T GetRandomEnumExclude(T exclude) {
    std::vector<T> rest;
    for (T value : DeclaredValues<T>())
      if (value != exclude) rest.push_back(value);
    return Pick(rest);
  }

  // Whether enumValue, read as a T, is one of T's declared values (an undeclared number or
  // combination of flags is not).
  template <typename T, typename V>
  requires(std::is_enum_v<T> &&
           (std::is_enum_v<V> || std::is_integral_v<V>)) static bool HasMatchingValue(V enumValue) {
    const T asT = static_cast<T>(static_cast<long long>(enumValue));
    for (T value : DeclaredValues<T>())
      if (value == asT) return true;
    return false;
  }

  template <typename T>
  requires std::is_enum_v<T>
  static int Length() { return static_cast<int>(Engine::EnumNames<T>::All().size()); }

 private:
  template <typename T>
  static std::vector<T> DeclaredValues() {
    std::vector<T> values;
    for (const auto& entry : Engine::EnumNames<T>::All()) values.push_back(entry.first);
    return values;
  }
  template <typename T>
  static T Pick(const std::vector<T>& values) {
    if (values.empty()) throw std::out_of_range("no value of " + Engine::ShortTypeName(typeid(T)) + " to pick from");
    return values[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(values.size())))];
  }
};

}  // namespace Game::Scripts::Additional::Extensions
