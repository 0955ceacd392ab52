/*
 * Downloads a developer's store page and cuts the first application's id out of its markup.
 * LoadMostImportantApp sends the request, OnLoaded picks the parser for the platform, and Deliver
 * hands the outcome to the handler. Failures on the way, from an unsent request to a page without
 * the markers, reach the handler as an empty optional.
 */
#include "framework/core/AccountInfo.h"

#include <string_view>

#include "engine/core/Log.h"
#include "framework/core/ApplicationInfoLoader.h"
#include "framework/core/CatchedException.h"

namespace ORBEX::AppStore {
namespace {

constexpr std::size_t npos = std::string::npos;
// The developer pages put their application list between a long head and a long tail.
constexpr std::size_t kAndroidHead = 190'000;
constexpr std::size_t kAndroidTail = 20'000;
constexpr std::size_t kIosHead = 15'000;
constexpr std::size_t kIosTail = 85'000;

// The page between its head and its tail, or nothing when it is not longer than both.
std::optional<std::string> Middle(std::span<const std::uint8_t> data, std::size_t head, std::size_t tail) {
  // A page of exactly head plus tail has no middle: 210,000 bytes on Android give nothing, 210,001
  // give one byte. The check also keeps the unsigned subtraction below from wrapping.
  if (data.size() <= head + tail) return std::nullopt;
  return std::string(reinterpret_cast<const char*>(data.data()) + head, data.size() - head - tail);
}

// The text between the first marker at or after `from` and the next `end`; nothing when either is
// absent, so a value cut off by the page's tail is not returned.
std::optional<std::string> After(const std::string& page, std::size_t from, std::string_view marker,
                                 std::string_view end) {
  const std::size_t at = page.find(marker, from);
  if (at == npos) return std::nullopt;
  const std::size_t start = at + marker.size();
  const std::size_t stop = page.find(end, start);
  if (stop == npos) return std::nullopt;
  return page.substr(start, stop - start);
}

}  // namespace

std::string& AccountInfo::IosStoreHost() {
  static std::string host = "https://apps.apple.com";
  return host;
}

AccountInfo::AccountInfo(Engine::RuntimePlatform platform, Handler result)
    : result(std::move(result)), platform(platform) {}

std::shared_ptr<Engine::HttpRequest> AccountInfo::LoadMostImportantApp(const std::string& accountID) {
  Engine::HttpRequestDef definition;
  // The Android id already carries the path and the start of the query, since "&hl=en" is
  // appended: "store/apps/dev?id=123" becomes "/store/apps/dev?id=123&hl=en". The iOS id is only
  // the part after "id".
  definition.url = platform == Engine::RuntimePlatform::Android
                       ? ApplicationInfoLoader::AndroidStoreHost() + "/" + accountID + "&hl=en"
                       : IosStoreHost() + "/us/developer/id" + accountID;
  definition.headers = {{"User-Agent", ApplicationInfoLoader::kUserAgent}};
  auto request = Engine::HttpRequest::Send(std::move(definition),
                                           [self = shared_from_this()](Engine::HttpRequest& done) {
                                             self->OnLoaded(done);
                                           });
  // Without a request no callback will come, so the handler is called here, before this method
  // returns null.
  if (!request) {
    Engine::Log::Warning("Load Account page with NULL operation");
    Deliver(std::nullopt);
  }
  return request;
}

void AccountInfo::OnLoaded(Engine::HttpRequest& request) {
  if (!request.Succeeded()) {
    Engine::Log::Warning("Load Account page error:" + request.Error());
    return Deliver(std::nullopt);
  }
  // The page is parsed before Deliver is entered, and Deliver catches what the handler throws. So
  // a parse error arrives here with the handler still unused, and it can be told nothing.
  try {
    Deliver(platform == Engine::RuntimePlatform::Android ? ParseAndroidPage(request.Bytes())
                                                         : ParseiOSPage(request.Bytes()));
  } catch (...) {
    CatchedException::LogCurrent("Parse Account page");
    Deliver(std::nullopt);
  }
}

void AccountInfo::Deliver(std::optional<std::string> appId) {
  if (!result) return;
  // The handler is moved out and cleared before the call, so it runs at most once even if it leads
  // back here, and what it captured is released afterwards.
  auto handler = std::move(result);
  result = nullptr;
  try {
    handler(std::move(appId));
  } catch (...) {
    CatchedException::LogCurrent("Account page handler");
  }
}

std::optional<std::string> AccountInfo::ParseAndroidPage(std::span<const std::uint8_t> data) {
  const auto page = Middle(data, kAndroidHead, kAndroidTail);
  if (!page) return std::nullopt;
  return After(*page, 0, "<a href=\"/store/apps/details?id=", "\"");
}

std::optional<std::string> AccountInfo::ParseiOSPage(std::span<const std::uint8_t> data) {
  const auto page = Middle(data, kIosHead, kIosTail);
  if (!page) return std::nullopt;
  // The id is searched only from the first application link on, because the same marker may stand
  // earlier in the page for something else.
  const std::size_t link = page->find(IosStoreHost() + "/us/app/");
  if (link == npos) return std::nullopt;
  return After(*page, link, "&quot;targetId&quot;:&quot;", "&quot;");
}

}  // namespace ORBEX::AppStore
