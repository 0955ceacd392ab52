/*
 * Maps ad kinds to names and back through one table, and to the bit flags that say which formats
 * are enabled. HasFormat builds on FormatOf, so a kind without a flag is never enabled.
 */
#include "engine/sdk/AdType.h"

#include <array>
#include <utility>

namespace Engine::Sdk {

namespace {
constexpr std::array<std::pair<AdType, const char*>, 6> kNames{{{AdType::Banner, "Banner"},
                                                                {AdType::Interstitial, "Interstitial"},
                                                                {AdType::Rewarded, "Rewarded"},
                                                                {AdType::AppOpen, "AppOpen"},
                                                                {AdType::Native, "Native"},
                                                                {AdType::None, "None"}}};
}

const char* AdTypeName(AdType type) {
  for (const auto& [value, name] : kNames)
    if (value == type) return name;
  return "None";
}

// Needs the exact spelling; out is written only on a match.
bool TryParseAdType(std::string_view name, AdType& out) {
  for (const auto& [value, text] : kNames)
    if (name == text) {
      out = value;
      return true;
    }
  return false;
}

AdFormats FormatOf(AdType type) {
  switch (type) {
    case AdType::Banner: return AdFormats::Banner;
    case AdType::Interstitial: return AdFormats::Interstitial;
    case AdType::Rewarded: return AdFormats::Rewarded;
    case AdType::AppOpen: return AdFormats::AppOpen;
    default: return AdFormats::None;
  }
}

bool HasFormat(AdFormats formats, AdType type) {
  const AdFormats flag = FormatOf(type);
  // The None test is needed because masking with zero gives zero, which would equal the flag and
  // report Native as enabled in any set.
  return flag != AdFormats::None && (formats & flag) == flag;
}

}  // namespace Engine::Sdk
