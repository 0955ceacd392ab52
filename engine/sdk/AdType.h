#pragma once
// The ad kinds of the mediation SDK, numbered as the SDK numbers them, and the flag set of
// enabled formats.
#include <string_view>

namespace Engine::Sdk {

enum class AdType { Banner = 0, Interstitial = 1, Rewarded = 2, AppOpen = 3, Native = 4, None = 5 };
const char* AdTypeName(AdType type);
bool TryParseAdType(std::string_view name, AdType& out);

enum class AdFormats : unsigned { None = 0, Banner = 1, Interstitial = 2, Rewarded = 4, AppOpen = 8, All = 15 };
constexpr AdFormats operator|(AdFormats a, AdFormats b) {
  return static_cast<AdFormats>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr AdFormats operator&(AdFormats a, AdFormats b) {
  return static_cast<AdFormats>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
// The flag of one kind; None for kinds the stand-in does not serve (native, none).
AdFormats FormatOf(AdType type);
bool HasFormat(AdFormats formats, AdType type);

}  // namespace Engine::Sdk
