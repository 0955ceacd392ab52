/*
 * Builds the store address, fetches it and turns the answer into a record. LoadAppInfo sends the
 * request, OnLoaded picks the parser by platform and then calls the waiting handlers, with null if
 * anything failed. The Android parser searches the page's markup step by step and fills the member
 * info, while the iOS parser reads JSON and builds a separate record. Parse errors are caught and
 * logged in OnLoaded.
 */
#include "framework/core/ApplicationInfoLoader.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/core/Log.h"
#include "framework/core/CatchedException.h"
#include "framework/core/Utils.h"

namespace ORBEX::AppStore {
namespace {

using Engine::RuntimePlatform;
using Engine::SystemLanguage;

constexpr std::size_t npos = std::string::npos;

// Pages of the Android store carry megabytes of script before the fields we want.
constexpr std::size_t kAndroidSkipAbove = 400'000;
// A page of 1,000,000 bytes is searched from byte 350,000 on, and one of exactly 400,000 is
// searched whole. The threshold lies above the skip, so more than 50,000 bytes always remain.
constexpr std::size_t kAndroidSkippedBytes = 350'000;
// Longer texts are cut to 95 bytes plus three dots, 98 in all; a text of exactly 100 bytes stays
// whole.
constexpr std::size_t kDescriptionLimit = 100;
constexpr std::size_t kDescriptionKept = 95;

// The text between `from` and the next `end` (npos: none found).
std::string Between(const std::string& page, std::size_t from, std::string_view end) {
  // An empty result can mean either a missing end or nothing between the two places.
  const std::size_t stop = page.find(end, from);
  return stop == npos ? std::string() : page.substr(from, stop - from);
}

}  // namespace

// Returns a reference that callers may assign to; the host is read each time an address is built,
// so a change affects later addresses only.
std::string& ApplicationInfoLoader::AndroidStoreHost() {
  static std::string host = "https://play.google.com";
  return host;
}

std::string& ApplicationInfoLoader::IosLookupHost() {
  static std::string host = "https://itunes.apple.com";
  return host;
}

ApplicationInfoLoader::ApplicationInfoLoader(RuntimePlatform platform, Handler result) : _platform(platform) {
  // Empty handlers are not stored, since calling an empty std::function throws.
  if (result) _onLoaded.push_back(std::move(result));
}

std::string ApplicationInfoLoader::GetLanguageISO2(SystemLanguage lang, RuntimePlatform platform) {
  // clang-format off
  static const struct { SystemLanguage lang; const char* android; const char* ios; } codes[] = {
    {SystemLanguage::Arabic, "ar", "bh"}, {SystemLanguage::Chinese, "zh", "hk"}, {SystemLanguage::Czech, "cs", "cz"},
    {SystemLanguage::Danish, "da", "dk"}, {SystemLanguage::Dutch, "nl", "nl"}, {SystemLanguage::Finnish, "fi", "fi"},
    {SystemLanguage::French, "fr", "fr"}, {SystemLanguage::German, "de", "de"}, {SystemLanguage::Greek, "el", "gr"},
    {SystemLanguage::Italian, "it", "it"}, {SystemLanguage::Japanese, "ja", "jp"}, {SystemLanguage::Korean, "ko", "kr"},
    {SystemLanguage::Norwegian, "no", "no"}, {SystemLanguage::Polish, "pl", "pl"},
    {SystemLanguage::Portuguese, "pt", "pt"}, {SystemLanguage::Romanian, "ro", "ro"},
    {SystemLanguage::Russian, "ru", "ru"}, {SystemLanguage::Spanish, "es", "es"}, {SystemLanguage::Swedish, "sv", "se"},
    {SystemLanguage::Thai, "th", "th"}, {SystemLanguage::Turkish, "tr", "tr"},
  };
  // clang-format on
  const bool android = platform == RuntimePlatform::Android;
  // The two columns differ in kind: Japanese is the language "ja" for Android but the country "jp"
  // for iOS.
  for (const auto& code : codes)
    if (code.lang == lang) return android ? code.android : code.ios;
  // Languages outside the table, English among them, end here.
  return android ? "en" : "us";
}

std::string ApplicationInfoLoader::GetAndroidAppInfoURL(const std::string& appId, SystemLanguage lang) {
  return AndroidStoreHost() + "/store/apps/details?id=" + appId +
         "&hl=" + GetLanguageISO2(lang, RuntimePlatform::Android);
}

std::string ApplicationInfoLoader::GetiOSAppInfoURL(const std::string& appId, SystemLanguage lang) {
  return IosLookupHost() + "/" + GetLanguageISO2(lang, RuntimePlatform::IPhonePlayer) + "/lookup?bundleId=" + appId;
}

std::string ApplicationInfoLoader::GetiOSAppInfoURLByiTunesId(const std::string& iTunesId, SystemLanguage lang) {
  return IosLookupHost() + "/" + GetLanguageISO2(lang, RuntimePlatform::IPhonePlayer) + "/lookup?id=" + iTunesId;
}

std::shared_ptr<Engine::HttpRequest> ApplicationInfoLoader::LoadAppInfo(const std::string& url) {
  Engine::HttpRequestDef definition;
  definition.url = url;
  definition.headers = {{"User-Agent", kUserAgent}};
  // The lambda owns the loader through self, so the caller may drop its pointer while the request
  // runs. shared_from_this throws if no shared pointer owns the loader.
  _operation = Engine::HttpRequest::Send(std::move(definition),
                                         [self = shared_from_this()](Engine::HttpRequest& request) {
                                           self->OnLoaded(request);
                                         });
  return _operation;
}

// Every path, including a failed request, an empty body and a parse error, goes on to the
// handlers, so waiting callers hear of failures as null.
void ApplicationInfoLoader::OnLoaded(Engine::HttpRequest& request) {
  std::shared_ptr<ApplicationInfo> result;
  if (!request.Succeeded()) {
    Engine::Log::Warning("Load Application Page error:" + request.Error());
  } else if (request.Bytes().empty()) {
    Engine::Log::Error("Application info loaded empty data");
  } else {
    try {
      result = _platform == RuntimePlatform::Android ? ParseAndroidPage(request.Bytes())
                                                     : ParseiOSPage(request.Bytes());
    } catch (...) {
      CatchedException::LogCurrent("Parse Application Page");
    }
  }
  // The list is moved out first, so a handler that adds another cannot disturb the loop, and no
  // handler is called twice.
  auto handlers = std::move(_onLoaded);
  _onLoaded.clear();
  // The loader holds the request and the request's callback holds the loader; letting go here
  // breaks that cycle.
  _operation.reset();
  // Each handler has its own try block, so one that throws cannot keep the rest from running,
  // among them the one that ends the refresh in ApplicationInfo.
  for (auto& handler : handlers) {
    try {
      handler(result);
    } catch (...) {
      CatchedException::LogCurrent("Application info handler");
    }
  }
}

// The position p only moves forward: each search starts at the last field found, so the fields
// must come in the order of the steps below. A missing marker leaves p where it was, and the next
// search starts from there.
std::shared_ptr<ApplicationInfo> ApplicationInfoLoader::ParseAndroidPage(std::span<const std::uint8_t> data) {
  std::size_t skip = data.size() > kAndroidSkipAbove ? kAndroidSkippedBytes : 0;
  const std::string page(reinterpret_cast<const char*>(data.data()) + skip, data.size() - skip);
  std::size_t p = 0;

  // The icon: the first image whose address asks for the 240-pixel size.
  const std::string imageMarker = "<img src=\"";
  for (std::size_t at = page.find(imageMarker); at != npos; at = page.find(imageMarker, at + 1)) {
    const std::size_t start = at + imageMarker.size();
    const std::string url = Between(page, start, "\"");
    if (url.find("=w240") != npos) {
      info.artworkUrl100 = url;
      p = start;
      break;
    }
  }
  // The icon is the one required field. Without it the searched part of the page is written to the
  // working directory and no record is returned.
  if (info.artworkUrl100.empty()) {
    Engine::Log::Warning("Parse wrong Applciation page");
    std::ofstream("LastPageAdContent.data", std::ios::binary) << page;
    return nullptr;
  }

  const std::string nameMarker = "itemprop=\"name\">";
  if (std::size_t at = page.find(nameMarker, p); at != npos) {
    // The name sits inside one more tag, so the search goes on to that tag's end:
    // itemprop="name"><span>Game</span> gives "Game".
    if (std::size_t close = page.find('>', at + nameMarker.size()); close != npos) {
      info.trackName = Utils::UnencodeHtml(Between(page, close + 1, "<"));
      p = close + 1;
    }
  }
  const std::string devMarker = "href=\"/store/apps/dev";
  if (std::size_t at = page.find(devMarker, p); at != npos) {
    const std::size_t start = at + devMarker.size();
    // The marker stops in the middle of the path, so its tail is put back: a link going on with
    // eloper?id=42 gives "store/apps/developer?id=42", without the leading slash.
    info.artistId = "store/apps/dev" + Between(page, start, "\"");
    p = start;
  }
  if (std::size_t at = page.find("data-screenshot-item-index=", p); at != npos) {
    const std::string srcset = "srcset=\"";
    if (std::size_t set = page.find(srcset, at); set != npos) {
      const std::size_t start = set + srcset.size();
      // A srcset entry may have a size after its address, so the address ends at a blank or at the
      // closing quote: "a.png 2x" gives "a.png".
      const std::size_t stop = page.find_first_of(" \"", start);
      if (stop != npos) info.set_imageURL(page.substr(start, stop - start));
      p = start;
    }
  }
  if (std::size_t at = page.find("<meta itemprop=\"description\" ", p); at != npos) {
    const std::string content = "content=\"";
    if (std::size_t c = page.find(content, at); c != npos) {
      const std::size_t start = c + content.size();
      std::string text = Between(page, start, "\">");
      if (text.size() > kDescriptionLimit) text = text.substr(0, kDescriptionKept) + "...";
      info.description = text;
      p = start;
    }
  }
  // The version ends a marker found anywhere after the description; it starts with the whole
  // run of digits before its first full stop ("12.3.1", not "2.3.1").
  if (std::size_t at = page.find(">Current Version<", p); at != npos) {
    if (std::size_t dot = page.find('.', at); dot != npos) {
      // For 12.3.1 the first full stop follows the 2; stepping back over digits reaches the 1, and
      // the text up to the next tag is the version.
      std::size_t start = dot;
      while (start > at && std::isdigit(static_cast<unsigned char>(page[start - 1]))) --start;
      info.version = Between(page, start, "<");
    }
  }
  // Hands out a copy, so later changes to info do not reach the record the handlers hold.
  return std::make_shared<ApplicationInfo>(info);
}

std::shared_ptr<ApplicationInfo> ApplicationInfoLoader::ParseiOSPage(std::span<const std::uint8_t> data) {
  const nlohmann::json root = nlohmann::json::parse(
      std::string(reinterpret_cast<const char*>(data.data()), data.size()));
  // An answer without matches has an empty results list, which gives null rather than an
  // exception.
  const auto results = root.find("results");
  if (results == root.end() || !results->is_array() || results->empty()) {
    Engine::Log::Error("AppiOSLookup is empty");
    return nullptr;
  }
  // Only the first match is used. It is turned back into text so that ApplicationInfo::Parse
  // applies the same type checks as for a cached record.
  return std::make_shared<ApplicationInfo>(ApplicationInfo::Parse(results->front().dump()));
}

}  // namespace ORBEX::AppStore
