#pragma once
// AdsManager: the one front door to ads. It starts the ad-mediation SDK a few seconds after
// the first scene, hands it the enabled kinds, consent and audience, and then offers:
// fullscreen shows (interstitial, rewarded) under one rule with one-shot success and failure
// callbacks for rewarded shows; the small banner, through the current banner lifecycle; and
// events for banners, interstitials and rewarded ads appearing and going. It also remembers
// which network served the last impression of each kind ("LastActiveNetwork" + kind).
//
// Every failure to show is reported through the closed event (and, for rewarded shows, the
// failure callback), from the SDK or on the next frame; never by an exception. Main thread.
#include <memory>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/MathTypes.h"
#include "engine/sdk/AdBannerView.h"
#include "engine/sdk/AdMediationManager.h"
#include "engine/sdk/AdPosition.h"
#include "engine/sdk/AdType.h"
#include "framework/core/FrameworkEnums.h"
#include "framework/core/SafeEvent.h"

namespace ORBEX {

namespace ADS::Core {
class BaseBannerLifecycle;
}

class AdsManager {
 public:
  using AdType = Engine::Sdk::AdType;
  using AdPosition = Engine::Sdk::AdPosition;
  using AdSize = Engine::Sdk::AdSize;
  using ManagerPtr = std::shared_ptr<Engine::Sdk::AdMediationManager>;
  using Callback = Engine::Delegate<void()>;

  static constexpr const char* lastNetworkPrefs = "LastActiveNetwork";
  static constexpr float startDelaySeconds = 5.0f;
  // The SDK's mediation-extra keys for one network's data-processing options and
  // advertiser-tracking flag.
  static constexpr const char* dataProcessingExtra = "network_data_processing_options";
  static constexpr const char* advertiserTrackingExtra = "network_advertiser_tracking";

  // --- events ---
  // Before the start the listener waits for it; afterwards a fresh build hands it to the SDK.
  static void AddMediationInitialized(Engine::Sdk::AdInitializedHandler handler);
  // Only listeners still waiting for the start are removed.
  static void RemoveMediationInitialized(const Engine::Sdk::AdInitializedHandler& handler);
  static SafeEvent<void(bool)>& OnAdsEnabled();
  static SafeEvent<void(AdTypeFlags)>& OnEnabledAdsChanged();
  static SafeEvent<void()>& OnBannerShown();
  static SafeEvent<void()>& OnBannerHidden();
  static SafeEvent<void()>& OnInterstitialShown();
  static SafeEvent<void()>& OnInterstitialClosed();
  static SafeEvent<void()>& OnRewardedShown();
  static SafeEvent<void()>& OnRewardedClosed();
  static SafeEvent<void()>& OnRewardedComplete();

  // --- queries ---
  static bool IsAdsEnabled();
  static bool IsAdsEnabled(AdTypeFlags types);
  static bool IsAdReady(AdType type);
  static bool IsInterstitialReady() { return IsAdReady(AdType::Interstitial); }
  static bool IsRewardedReady() { return IsAdReady(AdType::Rewarded); }
  static bool IsAdsProcessing(AdType type);
  static bool IsDisplayedInterstitial();
  static bool IsDisplayedRewardedVideo();
  static std::string GetInfoLastActiveAd(AdType type);
  static ADS::Core::BaseBannerLifecycle* smallBannerLifecycle();
  static bool GetBannerVisible();
  static AdSize GetAdSize();
  static AdPosition GetAdPos();
  static Engine::Vector2 GetBannerSizeInPX();
  // The SDK paces interstitials itself; these stay for callers of the older interface.
  static bool IsInterDelayPassed() { return true; }
  static float GetInterDelayLeft() { return 0; }
  static void SetInterDelayDone() {}

  static ManagerPtr current();
  static ManagerPtr promo();
  static std::shared_ptr<Engine::Sdk::AdBannerView> bannerView();

  // --- fullscreen shows ---
  static void ShowInterstitial();
  static bool ShowInterstitial(bool ignore_delay);
  static bool ShowRewardedVideoAd();
  static bool ShowRewardedVideoAd(bool ignore_delay);
  static void ShowRewardedAd(Callback success, Callback fail);
  static bool TryShowRewardedVideoAd(Callback successful, Callback fail, bool successOnDisabled, bool not_used);
  static bool ShowRewardedElseInterAd(Callback successful, Callback fail, bool successOnDisabled);
  static bool Show(AdType type);
  static void ResetLastInterstitialTime();
  // The rule every fullscreen show passes: true when the ad was asked for or one is already up.
  static bool ShowInternal(AdType type, const ManagerPtr& manager);

  // --- banner (forwarded to the lifecycle) ---
  static void ShowSmallBanner();
  static void ShowSmallBanner(AdPosition position);
  static void HideSmallBanner();
  static void SetBannerPosition(AdPosition position);
  static void RefreshSmallBanner(AdPosition position, AdSize size);
  static void RefreshSmallBannerForCurrentScene();
  // Raises the shown or hidden event, then switches the SDK view.
  static void SetBannerActiveInternal(bool active);
  // Makes `next` the lifecycle in force; it takes over the state of the one it replaces.
  static void InstallBannerLifecycle(std::shared_ptr<ADS::Core::BaseBannerLifecycle> next);

  // --- start ---
  // The start-up hook after the first scene: the SDK starts 5 s of game time later.
  static void AwakeManager();
  static void CreateManager();

  // SDK callbacks.
  static void CallbackInterstitialClosed();
  static void CallbackInterstitialFail(const Engine::Sdk::AdError& error);
  static void CallbackRewardCompleted();
  static void CallbackRewardFail(const Engine::Sdk::AdError& error);
  static void CallbackRewardClosed();
  static void CallbackSaveImpression(const Engine::Sdk::AdImpression& impression);
  static void CallbackBannerImpression(Engine::Sdk::AdBannerView& view, const Engine::Sdk::AdImpression& impression);
  static void CallbackBannerFail(Engine::Sdk::AdBannerView& view, const Engine::Sdk::AdError& error);
  static void CallEnabledAdsChanged(AdTypeFlags flags);
  static void CallMuteSoundsChanged(bool mute);
};

}  // namespace ORBEX
