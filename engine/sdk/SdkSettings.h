#pragma once
// SdkSettings: how the stand-in services behave, read once per runtime from the resource
// "SdkSettings" (data/resources/SdkSettings.json). A missing file gives these defaults; a
// value of the wrong type or out of range is reported and the default (or the clamped value)
// is kept. Tests change Current() before the first use of a service.
#include <cstdint>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/sdk/AdPosition.h"
#include "engine/sdk/AdType.h"

namespace Engine::Sdk {

struct AdStandInSettings {
  float initLatency = 0.5f;             // s: from build to the completion listener
  float loadLatency = 1.0f;             // s: from a load request to loaded / failed to load
  float retryDelay = 10.0f;             // s: after a failed load, before the next request
  float fill = 1.0f;                    // 0..1: share of load requests answered with an ad
  float showLength = 5.0f;              // s: a fullscreen ad on screen before it closes itself
  bool rewardedWatchedToEnd = true;     // false: rewarded ads close early, without a reward
  float interstitialInterval = 0.0f;    // s: least time between an interstitial's close and the next show
  float bannerRefreshInterval = 30.0f;  // s: a visible banner's next impression
  int managerCount = 1;                 // managers in the preset
  AdFormats allowedFormats = AdFormats::All;
  AdSize bannerSize = AdSize::Banner;  // the preset's banner size
  // A fullscreen ad covers the game as another activity would: focus and pause go to the game.
  bool pauseGameWhileFullscreen = true;
  std::uint32_t seed = 1;  // fill decisions
  std::string networkName = "StandInNetwork";
  double revenuePerImpression = 0.0005;
};

struct AnalyticsSettings {
  std::string endpoint;  // http(s) address that receives each event as JSON; empty = file only
  int queueLimit = 256;  // events waiting to be posted; the oldest are dropped beyond it
  float timeoutSeconds = 5.0f;
};

struct RemoteConfigSettings {
  std::string file = "remote-config.json";  // looked up in the profile folder, then in data/
  std::string url;                          // when set, fetched over HTTP instead of the file
  float fetchLatency = 0.5f;                // s: before the fetch starts on the worker
  bool failFetches = false;
};

struct ReviewSettings {
  float requestLatency = 0.3f;  // s
  float sheetSeconds = 2.0f;    // s: the review sheet on screen
  int requestErrorCode = 0;     // 0 = success
  int launchErrorCode = 0;
};

struct PluginSettings {
  std::string deviceLanguage = "English";  // the device locale's display language
  bool reviewSucceeds = true;
  float reviewLatency = 1.0f;    // s: until the review plug-in answers
  bool updateAvailable = false;  // true: a download runs before the update step ends
  std::int64_t updateBytes = 20'000'000;
  int updateProgressSteps = 4;
  float updateStepSeconds = 0.5f;    // s: between progress reports
  bool updateDownloadFails = false;  // true: the download reports its first step, then a failure
};

struct SdkSettings {
  AdStandInSettings ads;
  AnalyticsSettings analytics;
  RemoteConfigSettings remoteConfig;
  ReviewSettings review;
  PluginSettings plugins;

  // The runtime's settings, loaded from resources on first use.
  static SdkSettings& Current();
  // Reads a settings text over `out` (unnamed keys keep their values). False on a text that
  // is not a JSON object; wrong values are reported one by one and skipped.
  static bool Parse(const std::string& text, SdkSettings& out);
};

}  // namespace Engine::Sdk
