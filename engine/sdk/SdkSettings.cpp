/*
 * Turns the settings JSON into an SdkSettings, once per runtime, when Current() first creates the
 * system that holds it. Parse goes through fixed sections; for each one, Section finds the
 * sub-object and a Reader copies checked values into the fields. A missing key or a value of the
 * wrong type leaves its field as it was, so whatever the target held beforehand acts as the
 * defaults. Only a root that is not an object makes Parse fail; problems inside it are just
 * logged.
 */
#include "engine/sdk/SdkSettings.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace Engine::Sdk {

namespace {

using Json = nlohmann::json;

struct SettingsSystem : RuntimeSystem {
  SdkSettings settings;
  SettingsSystem() {
    // Having no such resource is a normal case, so the defaults stay and no error is logged.
    if (!Resources::Exists("SdkSettings")) return;
    auto asset = Resources::Load<TextAsset>("SdkSettings");
    if (!asset || !SdkSettings::Parse(asset->Text(), settings))
      Log::Error("SdkSettings: the resource could not be read; the stand-in services use their defaults");
  }
};

// Reads one section's keys into typed fields and logs problems under section.key. It keeps only a
// reference to the JSON object, so it must not outlive the root in Parse.
class Reader {
 public:
  Reader(const Json& object, std::string section) : _object(object), _section(std::move(section)) {}

  // The type is checked first because get<T>() throws on a mismatch, such as a string read as a
  // float.
  template <typename T>
  void Get(const char* key, T& field) {
    auto it = _object.find(key);
    if (it == _object.end()) return;
    bool ok = false;
    if constexpr (std::is_same_v<T, bool>) ok = it->is_boolean();
    else if constexpr (std::is_same_v<T, std::string>) ok = it->is_string();
    else ok = it->is_number();
    if (!ok) {
      Bad(key, "has the wrong type");
      return;
    }
    field = it->get<T>();
  }
  // Starts from the field's present value, so a missing or mistyped key passes through Get without
  // changing it. With limits 0..1, a fill of 3 is logged and stored as 1.
  void Range(const char* key, float& field, float lo, float hi) {
    float value = field;
    Get(key, value);
    if (value < lo || value > hi) Bad(key, fmt::format("{} is outside {}..{}; clamped", value, lo, hi));
    field = std::clamp(value, lo, hi);
  }
  // The field's type picks between the two overloads, so the plain integer limits written in Parse
  // work for both.
  void Range(const char* key, int& field, int lo, int hi) {
    int value = field;
    Get(key, value);
    if (value < lo || value > hi) Bad(key, fmt::format("{} is outside {}..{}; clamped", value, lo, hi));
    field = std::clamp(value, lo, hi);
  }
  // An absent or mistyped key leaves the name empty, which skips the lookup, so a mistyped value
  // is logged just once, by Get.
  template <typename E>
  void Enum(const char* key, E& field, bool (*parse)(std::string_view, E&)) {
    std::string name;
    Get(key, name);
    if (!name.empty() && !parse(name, field)) Bad(key, "names no known value: " + name);
  }
  // The list replaces the old set instead of adding to it. An unknown item is logged and left out
  // while the others still count; an empty list gives None.
  void Formats(const char* key, AdFormats& field) {
    auto it = _object.find(key);
    if (it == _object.end()) return;
    if (!it->is_array()) return Bad(key, "is not a list of ad kinds");
    AdFormats formats = AdFormats::None;
    for (const auto& item : *it) {
      AdType type;
      if (item.is_string() && TryParseAdType(item.get<std::string>(), type)) formats = formats | FormatOf(type);
      else Bad(key, "holds an unknown ad kind");
    }
    field = formats;
  }

 private:
  void Bad(const char* key, const std::string& what) {
    Log::Error(fmt::format("SdkSettings: {}.{} {}", _section, key, what));
  }
  const Json& _object;
  std::string _section;
};

const Json& Section(const Json& root, const char* name) {
  // Static because callers receive a reference that must outlive this call. Every key lookup in
  // the empty object misses, so the section's fields stay as they are.
  static const Json empty = Json::object();
  auto it = root.find(name);
  if (it == root.end()) return empty;
  if (!it->is_object()) {
    Log::Error(fmt::format("SdkSettings: \"{}\" is not an object", name));
    return empty;
  }
  return *it;
}

}  // namespace

SdkSettings& SdkSettings::Current() { return Runtime::Current().GetSystem<SettingsSystem>().settings; }

bool SdkSettings::Parse(const std::string& text, SdkSettings& out) {
  // With exceptions off, a syntax error yields a discarded value, which is not an object, so the
  // check below covers malformed text as well as a valid array.
  Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!root.is_object()) {
    Log::Error("SdkSettings: the text is not a JSON object");
    return false;
  }
  {
    Reader r(Section(root, "ads"), "ads");
    auto& a = out.ads;
    r.Range("initLatency", a.initLatency, 0, 600);
    r.Range("loadLatency", a.loadLatency, 0, 600);
    r.Range("retryDelay", a.retryDelay, 0, 3600);
    r.Range("fill", a.fill, 0, 1);
    r.Range("showLength", a.showLength, 0, 600);
    r.Get("rewardedWatchedToEnd", a.rewardedWatchedToEnd);
    r.Range("interstitialInterval", a.interstitialInterval, 0, 3600);
    r.Range("bannerRefreshInterval", a.bannerRefreshInterval, 5, 3600);
    r.Range("managerCount", a.managerCount, 1, 8);
    r.Formats("allowedFormats", a.allowedFormats);
    r.Enum("bannerSize", a.bannerSize, &TryParseAdSize);
    r.Get("pauseGameWhileFullscreen", a.pauseGameWhileFullscreen);
    r.Get("seed", a.seed);
    r.Get("networkName", a.networkName);
    r.Get("revenuePerImpression", a.revenuePerImpression);
  }
  {
    Reader r(Section(root, "analytics"), "analytics");
    r.Get("endpoint", out.analytics.endpoint);
    r.Range("queueLimit", out.analytics.queueLimit, 1, 100000);
    r.Range("timeoutSeconds", out.analytics.timeoutSeconds, 0.1f, 120);
  }
  {
    Reader r(Section(root, "remoteConfig"), "remoteConfig");
    r.Get("file", out.remoteConfig.file);
    r.Get("url", out.remoteConfig.url);
    r.Range("fetchLatency", out.remoteConfig.fetchLatency, 0, 600);
    r.Get("failFetches", out.remoteConfig.failFetches);
  }
  {
    Reader r(Section(root, "review"), "review");
    r.Range("requestLatency", out.review.requestLatency, 0, 600);
    r.Range("sheetSeconds", out.review.sheetSeconds, 0, 600);
    // The codes have no range check; ReviewManager treats any nonzero value as a failure and
    // passes it on through Error().
    r.Get("requestErrorCode", out.review.requestErrorCode);
    r.Get("launchErrorCode", out.review.launchErrorCode);
  }
  {
    Reader r(Section(root, "plugins"), "plugins");
    auto& p = out.plugins;
    r.Get("deviceLanguage", p.deviceLanguage);
    r.Get("reviewSucceeds", p.reviewSucceeds);
    r.Range("reviewLatency", p.reviewLatency, 0, 600);
    r.Get("updateAvailable", p.updateAvailable);
    r.Get("updateBytes", p.updateBytes);
    r.Range("updateProgressSteps", p.updateProgressSteps, 1, 1000);
    r.Range("updateStepSeconds", p.updateStepSeconds, 0, 600);
    r.Get("updateDownloadFails", p.updateDownloadFails);
  }
  return true;
}

}  // namespace Engine::Sdk
