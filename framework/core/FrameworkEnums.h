/*
 * Defines the enumerations and the operators that combine and test ad type bits.
 */
#pragma once
// Enumerations the framework's settings and modules share. Member names are stored data.
#include <cstdint>

namespace ORBEX {

enum class TransitionMethod { Default = 0, Tween = 1, None = 2 };

enum class TextFormat {
  none = 0,
  JsonSingleRoot = 1,
  XmlSingleRoot = 2,
  Obsolete = 3,
  JsonSeveralRoot = 4,
  XmlSeveralRoot = 5
};

// Each kind has its own bit, so kinds can be combined; Everything must grow when a bit is added.
enum class AdTypeFlags : std::int32_t {
  None = 0,
  Small = 1,
  Interstitial = 2,
  Rewarded = 4,
  AppOpen = 8,
  Everything = 15
};

constexpr AdTypeFlags operator|(AdTypeFlags a, AdTypeFlags b) {
  return static_cast<AdTypeFlags>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr AdTypeFlags operator&(AdTypeFlags a, AdTypeFlags b) {
  return static_cast<AdTypeFlags>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
// Needs every bit of flag: 5 has Small (1) but not 6. None gives true for any value.
constexpr bool HasFlag(AdTypeFlags value, AdTypeFlags flag) { return (value & flag) == flag; }

}  // namespace ORBEX
