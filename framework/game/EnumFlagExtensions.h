#pragma once
// EnumFlagExtensions: bit-flag arithmetic on enumerations, through a 64-bit signed value.
#include <cstdint>
#include <type_traits>

namespace Game::Scripts::Additional {

class EnumFlagExtensions {
 public:
  template <typename T>
  requires std::is_enum_v<T>
  static T AddFlag(T value, T flag) { return static_cast<T>(Bits(value) | Bits(flag)); }
  template <typename T>
  requires std::is_enum_v<T>
  static T RemoveFlag(T value, T flag) { return static_cast<T>(Bits(value) & ~Bits(flag)); }
  template <typename T>
  requires std::is_enum_v<T>
  static T ToggleFlag(T value, T flag) { return static_cast<T>(Bits(value) ^ Bits(flag)); }
  // True when ANY bit of flag is set in value, so a flag of 0 never matches.
  template <typename T>
  requires std::is_enum_v<T>
  static bool HasFlag(T value, T flag) { return (Bits(value) & Bits(flag)) != 0; }

 private:
  template <typename T>
  static std::int64_t Bits(T value) {
    return static_cast<std::int64_t>(value);
  }
};

}  // namespace Game::Scripts::Additional
