#include "framework/core/ConstSettings.h"

#include <cctype>

#include "engine/core/Application.h"

namespace ORBEX {

std::uint32_t ConstSettings::GetVersionNumber(const std::string& version) {
  std::uint64_t value = 0;
  bool any = false;
  for (char c : version) {
    if (!std::isdigit(static_cast<unsigned char>(c))) continue;
    any = true;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    if (value > 0xFFFFFFFFull) return 1;
  }
  return any ? static_cast<std::uint32_t>(value) : 1;
}

std::uint32_t ConstSettings::GetVersionNumber() { return GetVersionNumber(Engine::Application::Version()); }

std::string ConstSettings::GetApplicationMarketURL() {
  if (Engine::Application::Platform() != Engine::RuntimePlatform::Android) return "";
  return "market://details?id=" + Engine::Application::Identifier() +
         "&referrer=utm_source%3DOpenSelf%26utm_medium%3Dorbex_referral";
}

}  // namespace ORBEX
