#pragma once
// AccountInfo: finds a developer's first application on the store's public developer page
// (the Android store's web page, or the iOS store's), given the developer's account id as the
// store record keeps it. The page is searched only in the part that lists the applications.
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/core/Application.h"
#include "engine/io/HttpRequest.h"

namespace ORBEX::AppStore {

class AccountInfo : public std::enable_shared_from_this<AccountInfo> {
 public:
  using Handler = std::function<void(std::optional<std::string> appId)>;

  // The iOS store's public web host (scheme included); configuration, a loopback server in tests.
  static std::string& IosStoreHost();

  AccountInfo(Engine::RuntimePlatform platform, Handler result);

  // GETs the developer page; the handler gets the first application's id, or nothing. The
  // object must be owned by a shared pointer: the request keeps it alive until it is read.
  std::shared_ptr<Engine::HttpRequest> LoadMostImportantApp(const std::string& accountID);

  static std::optional<std::string> ParseAndroidPage(std::span<const std::uint8_t> data);
  static std::optional<std::string> ParseiOSPage(std::span<const std::uint8_t> data);

 private:
  void OnLoaded(Engine::HttpRequest& request);
  void Deliver(std::optional<std::string> appId);

  Handler result;
  Engine::RuntimePlatform platform;
};

}  // namespace ORBEX::AppStore
