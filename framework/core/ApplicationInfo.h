#pragma once
// ApplicationInfo: the application's own entry in its store (name, icon and screenshot
// addresses, description, store version, numeric ids), as the iOS store's lookup names its
// members. The record in use is read once per run on first use: from the copy cached under
// the temporary-cache folder, else from the built-in record shipped for the platform. The
// store link needs its numeric id on iOS.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"

namespace Engine {
class HttpRequest;
}

namespace ORBEX::AppStore {

class ApplicationInfo {
 public:
  static constexpr const char* fileName = "AppStoreInfo";
  static constexpr const char* updateTimeStampPref = "AppStoreInfoUpdateTime";
  using Handler = std::function<void(std::shared_ptr<ApplicationInfo>)>;

  std::string artworkUrl100;  // the icon's address
  std::vector<std::string> ipadScreenshotUrls;
  std::string trackName;
  std::string description;
  std::string trackId;   // the numeric store id (iOS)
  std::string artistId;  // the developer's id
  std::string version;
  std::string bundleId;
  bool updateDisabled = false;

  const std::string& iconURL() const { return artworkUrl100; }
  const std::string& name() const { return trackName; }
  const std::string& accountId() const { return artistId; }
  // The first screenshot, or empty; setting it keeps that one screenshot.
  std::string imageURL() const { return ipadScreenshotUrls.empty() ? std::string() : ipadScreenshotUrls.front(); }
  void set_imageURL(std::string url) { ipadScreenshotUrls = {std::move(url)}; }

  // A record from its JSON text; throws on text that is no JSON object. Members that are
  // missing or of another type keep their defaults.
  static ApplicationInfo Parse(const std::string& json);
  std::string ToJson() const;

  // The record in use, or none: the cached copy first, then the built-in one.
  static std::shared_ptr<ApplicationInfo> GetCurrent();
  // The built-in record for `platform` ("AndroidAppStoreInfo", "iOSAppStoreInfo"; none for
  // the other platforms), which also becomes the record in use.
  static std::shared_ptr<ApplicationInfo> GetCurrentFromResources(Engine::RuntimePlatform platform);
  // Refreshes the record from the store at most every two days (of UTC time, so a change of
  // time zone neither hurries nor delays it) unless `force`: within that time `result` gets
  // the record in use at once and nothing is returned. A request made while one runs joins
  // it. A successful refresh becomes the record in use, is cached and stamps the time; a
  // failed one leaves the stamp, so the next request tries again.
  static std::shared_ptr<Engine::HttpRequest> UpdateCurrent(Handler result, bool force);
  static void OnCurrentInfoUpdated(std::shared_ptr<ApplicationInfo> info);
  // temporary-cache folder + "/AppStoreInfo.json".
  static std::string CachePath();
};

}  // namespace ORBEX::AppStore
