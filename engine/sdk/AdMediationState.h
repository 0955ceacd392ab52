#pragma once
// AdMediationState: the ad stand-in's per-runtime state, shared by the facade, the managers
// and the banner views. Main thread only.
#include <cstdint>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/sdk/AdConsent.h"
#include "engine/sdk/AdMediationManager.h"
#include "engine/sdk/AdScript.h"
#include "engine/sdk/SdkSettings.h"

namespace Engine::Sdk {

class AdMediationState : public RuntimeSystem {
 public:
  AdMediationState();

  static AdMediationState& Current();

  AdStandInSettings settings;
  bool debugMode = false;
  ConsentStatus consent = ConsentStatus::Undefined;
  Audience audience = Audience::Mixed;
  float interstitialInterval = 0;
  float bannerRefreshInterval = 30;
  bool allowInterstitialWhenRewardedCostsLess = false;
  bool muted = false;
  double lastInterstitialClose = -std::numeric_limits<double>::infinity();

  std::vector<std::shared_ptr<AdMediationManager>> managers;  // by index; null slots unbuilt
  std::map<AdType, std::deque<AdLoadOutcome>> loadScripts;
  std::map<AdType, std::deque<AdShowOutcome>> showScripts;

  struct Display {
    std::weak_ptr<AdMediationManager> manager;
    AdType type = AdType::None;
    AdShowOutcome outcome;
    double start = 0;
    float length = 0;
    bool shown = false;  // Shown was raised (the first frame after the request)
    std::uint64_t endTimer = 0, clickTimer = 0;
  };
  std::optional<Display> display;

  AdLoadOutcome NextLoad(AdType type);
  AdShowOutcome NextShow(AdType type);
  bool IntervalPassed() const;
  // Ends the fullscreen ad: Completed (when rewarded and watched) and Closed, then reloads.
  void EndDisplay(bool watchedToEnd);

 private:
  std::mt19937 _random;
};

}  // namespace Engine::Sdk
