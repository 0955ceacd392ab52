#pragma once
// ApplicationInfoLoader: one refresh of the application's store record from the store's
// public pages: the Android store's web page of the app, or the iOS store's lookup service.
// The page markup is searched only for the few fields this program keeps; a page that lacks
// a marker leaves that field empty.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/SystemLanguage.h"
#include "engine/io/HttpRequest.h"
#include "framework/core/ApplicationInfo.h"

namespace ORBEX::AppStore {

class ApplicationInfoLoader : public std::enable_shared_from_this<ApplicationInfoLoader> {
 public:
  using Handler = std::function<void(std::shared_ptr<ApplicationInfo>)>;
  static constexpr const char* kUserAgent =
      "Mozilla/5.0 (Windows; U; WindowsNT 5.1; en-US; rv1.8.1.6) Gecko/20070725 Firefox/2.0.0.6";

  // The stores' public hosts (scheme included); configuration, and loopback servers in tests.
  static std::string& AndroidStoreHost();
  static std::string& IosLookupHost();

  ApplicationInfoLoader(Engine::RuntimePlatform platform, Handler result);

  static std::string GetAndroidAppInfoURL(const std::string& appId, Engine::SystemLanguage lang);
  static std::string GetiOSAppInfoURL(const std::string& appId, Engine::SystemLanguage lang);
  static std::string GetiOSAppInfoURLByiTunesId(const std::string& iTunesId, Engine::SystemLanguage lang);
  // The Android store's language code or the iOS lookup's storefront code.
  static std::string GetLanguageISO2(Engine::SystemLanguage lang, Engine::RuntimePlatform platform);

  // GETs the page; its completion parses it into `info` and hands that (or none) to every
  // handler, then forgets them. The loader must be owned by a shared pointer: the request
  // keeps it alive until the page has been read.
  std::shared_ptr<Engine::HttpRequest> LoadAppInfo(const std::string& url);
  void AddHandler(Handler handler) {
    if (handler) _onLoaded.push_back(std::move(handler));
  }
  const std::shared_ptr<Engine::HttpRequest>& Operation() const { return _operation; }

  std::shared_ptr<ApplicationInfo> ParseAndroidPage(std::span<const std::uint8_t> data);
  std::shared_ptr<ApplicationInfo> ParseiOSPage(std::span<const std::uint8_t> data);

  ApplicationInfo info;  // the record being filled

 private:
  void OnLoaded(Engine::HttpRequest& request);

  std::vector<Handler> _onLoaded;
  std::shared_ptr<Engine::HttpRequest> _operation;
  Engine::RuntimePlatform _platform;
};

}  // namespace ORBEX::AppStore
