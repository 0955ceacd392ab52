#pragma once
// ConstSettings: facts derived from the application's identity: its version as a number and
// the links to its own store page.
#include <cstdint>
#include <string>

#include "engine/core/Application.h"

namespace ORBEX {

class ConstSettings {
 public:
  // The iOS store's app-page prefix; the numeric id follows.
  static constexpr const char* appleStoreUrl = "https://apps.apple.com/us/app/id";
  // Folder of the persistent data where other applications' store icons are cached.
  static constexpr const char* cacheIconsFolder = "ORBEXPromo";

  // The version text as major × 1,000,000 + minor × 1,000 + patch ("1.2.3" gives 1002003), so
  // numbers order as releases do; missing parts count 0. 1 for an empty text, a text without
  // digits, a minor or patch above 999 or a number too large for 32 bits.
  static std::uint32_t GetVersionNumber(const std::string& version);
  static std::uint32_t GetVersionNumber();

  // How the store knows this application: the bundle identifier, except on iOS, where it is
  // the numeric id of the store record of this very bundle (empty without one).
  static std::string GetApplicationAlias(Engine::RuntimePlatform platform);
  static std::string GetApplicationAlias();
  // The store page of `app_alias` on the running platform; empty on the desktop players and
  // for an alias shorter than 2 characters (logged).
  static std::string GetMarketURL(const std::string& app_alias);
  // The store page with a referral tagged on; only the Android store takes one. `bundleName`
  // is not used.
  static std::string GetUTMLink(const std::string& app_alias, const std::string& utm_source,
                                const std::string& utm_medium, const std::string& utm_campaign,
                                const std::string& bundleName = {});
  // The link that opens this application's own store page.
  static std::string GetApplicationMarketURL();
  // The cached store icon's file of `alias` (its part before the first "/", as ".png"), with
  // its folder made; empty for an empty alias or when the folder cannot be made (logged).
  static std::string GetStorageIconPath(const std::string& alias);
};

}  // namespace ORBEX
