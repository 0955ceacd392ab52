/*
 * Derives a sortable number from the version text, store links from the application's identity,
 * and a file path for cached icons. For the application's own link, GetApplicationMarketURL passes
 * the alias to GetUTMLink, which takes the base link from GetMarketURL and may add a referral. A
 * missing alias is not an error on that path: it is logged and ends as an empty link.
 */
#include "framework/core/ConstSettings.h"

#include <cctype>
#include <filesystem>

#include "engine/core/Log.h"
#include "framework/core/ApplicationInfo.h"
#include "framework/core/CatchedException.h"

namespace ORBEX {

using Engine::RuntimePlatform;

std::uint32_t ConstSettings::GetVersionNumber(const std::string& version) {
  // Each run of digits is one part (major, minor, patch); a later part weighs a thousand times
  // less, so "1.10.0" stays below "2.0.0" and "1.1.10" differs from "1.11.0".
  std::uint64_t parts[3] = {0, 0, 0};
  std::size_t count = 0;
  bool inDigits = false;
  for (char c : version) {
    // The cast is needed because isdigit is undefined for negative char values.
    if (!std::isdigit(static_cast<unsigned char>(c))) {
      inDigits = false;
      continue;
    }
    if (!inDigits) {
      if (count == 3) break;  // a build suffix does not order releases
      ++count;
      inDigits = true;
    }
    std::uint64_t& part = parts[count - 1];
    part = part * 10 + static_cast<std::uint64_t>(c - '0');
    // Checked after each digit, so the 64-bit value cannot wrap however long the digits run.
    if (part > 0xFFFFFFFFull) return 1;
  }
  // A larger part would spill into its neighbour: 1.1000.0 would equal 2.0.0.
  if (count == 0 || parts[1] > 999 || parts[2] > 999) return 1;
  const std::uint64_t value = parts[0] * 1'000'000 + parts[1] * 1'000 + parts[2];
  return value > 0xFFFFFFFFull ? 1 : static_cast<std::uint32_t>(value);
}

std::uint32_t ConstSettings::GetVersionNumber() { return GetVersionNumber(Engine::Application::Version()); }

std::string ConstSettings::GetApplicationAlias(RuntimePlatform platform) {
  const std::string& bundle = Engine::Application::Identifier();
  if (platform != RuntimePlatform::IPhonePlayer) return bundle;
  const auto record = AppStore::ApplicationInfo::GetCurrent();
  // A record of another bundle counts as none, so its id never ends up in this application's link.
  return record && record->bundleId == bundle ? record->trackId : std::string();
}

std::string ConstSettings::GetApplicationAlias() { return GetApplicationAlias(Engine::Application::Platform()); }

std::string ConstSettings::GetMarketURL(const std::string& app_alias) {
  if (app_alias.size() < 2) {
    Engine::Log::Error("ConstSettings: GetMarketURL( app_alias ) is empty");
    return "";
  }
  switch (Engine::Application::Platform()) {
    case RuntimePlatform::OSXPlayer:
    case RuntimePlatform::WindowsPlayer: return "";
    case RuntimePlatform::IPhonePlayer: return appleStoreUrl + app_alias;
    default: return "market://details?id=" + app_alias;
  }
}

std::string ConstSettings::GetUTMLink(const std::string& app_alias, const std::string& utm_source,
                                      const std::string& utm_medium, const std::string& utm_campaign,
                                      const std::string&) {
  std::string url = GetMarketURL(app_alias);
  if (url.empty() || utm_source.empty() || Engine::Application::Platform() != RuntimePlatform::Android) return url;
  // %3D and %26 are the encoded "=" and "&", which keep all utm parts inside the one `referrer`
  // parameter.
  url += "&referrer=utm_source%3D" + utm_source;
  if (!utm_medium.empty()) url += "%26utm_medium%3D" + utm_medium;
  if (!utm_campaign.empty()) url += "%26utm_campaign%3D" + utm_campaign;
  return url;
}

std::string ConstSettings::GetApplicationMarketURL() {
  return GetUTMLink(GetApplicationAlias(), "OpenSelf", "orbex_referral", "");
}

std::string ConstSettings::GetStorageIconPath(const std::string& alias) {
  if (alias.empty()) return {};
  const std::string folder = Engine::Application::PersistentDataPath() + "/" + cacheIconsFolder + "/";
  try {
    std::filesystem::create_directories(folder);
  } catch (...) {
    CatchedException::LogCurrent("Create storage icon");
    return {};
  }
  // Without a "/" the find gives npos, and the whole alias becomes the file name.
  return folder + alias.substr(0, alias.find('/')) + ".png";
}

}  // namespace ORBEX
