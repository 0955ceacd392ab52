#pragma once
// A runtime with two small scenes and the curtain (SceneTransitionFixture), the ad stand-in
// tuned for short tests, and a recorder of the ad manager's events in the order they came.
#include <string>
#include <vector>

#include "engine/sdk/AdMediation.h"
#include "engine/sdk/SdkSettings.h"
#include "framework/ads/AdsManager.h"
#include "framework/core/AdsInterop.h"
#include "framework/core/ORBEXSettings.h"
#include "framework/core/SceneTransitionFixture.h"

namespace ORBEX::Testing {

class AdsTestFixture : public SceneTransitionFixture {
 protected:
  std::vector<std::string> events;

  void SetUp() override {
    SceneTransitionFixture::SetUp();
    auto& ads = Engine::Sdk::SdkSettings::Current().ads;
    ads.initLatency = 0.5f;
    ads.loadLatency = 1.0f;
    ads.showLength = 3.0f;
    ads.pauseGameWhileFullscreen = false;
    ads.interstitialInterval = 0;
    ORBEXSettings::settings().interstitial_ad_startup_delay = false;
  }

  // The manager started and every kind loaded.
  void StartAds() {
    AdsManager::CreateManager();
    world.runtime().RunFor(2.0f);
  }

  void Record() {
    ADS::Core::AdsInterop::OnFullscreenAdVisibilityChanged() += [this](bool v) {
      events.push_back(v ? "visible" : "hidden");
    };
    auto add = [this](SafeEvent<void()>& e, const char* name) { e += [this, name] { events.emplace_back(name); }; };
    add(AdsManager::OnInterstitialShown(), "InterstitialShown");
    add(AdsManager::OnInterstitialClosed(), "InterstitialClosed");
    add(AdsManager::OnRewardedShown(), "RewardedShown");
    add(AdsManager::OnRewardedComplete(), "RewardedComplete");
    add(AdsManager::OnRewardedClosed(), "RewardedClosed");
  }
  AdsManager::Callback Note(std::string name) {
    return [this, name] { events.push_back(name); };
  }
  void RunFrames(int n) { world.runtime().RunFrames(n); }
};

}  // namespace ORBEX::Testing
