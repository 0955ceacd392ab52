/*
 * Serves the ad interface without any ads: readiness is always false, and a request to show ends
 * in a closed event on a later frame. Callers therefore get the same asynchronous ending as after
 * an ad and can continue their flow. The banner calls only record position and visibility. The
 * Report methods pass shown, closed and completed ads on to the listeners.
 */
#include "framework/core/AdsManager.h"

#include "engine/core/Runtime.h"
#include "engine/scene/PlayerPrefs.h"
#include "framework/core/AdsInterop.h"
#include "framework/core/NextFrameCall.h"

namespace ORBEX {
namespace {
// Owned by the runtime as one of its systems, so the calls below need a current runtime, and
// listeners belong to that runtime.
struct AdsState final : Engine::RuntimeSystem {
  BannerPosition position = BannerPosition::Bottom;
  bool bannerShown = false;
  AdsManager::AdEvent bannerShownEvent, bannerHidden;
  AdsManager::AdEvent interstitialShown, interstitialClosed, rewardedShown, rewardedClosed, rewardedComplete;
  // The pending fail callbacks of rewarded shows, each dropped once it ran.
  AdsManager::AdEvent rewardedFailOnce;
};
AdsState& State() { return Engine::Runtime::Current().GetSystem<AdsState>(); }

// A rewarded ad that closed without a reward (or never showed).
void RewardedClosed() {
  // The fail callbacks run before the closed event, so its listeners find the failure already
  // handled. One run answers every callback pending at that time.
  State().rewardedFailOnce.InvokeAndClear();
  AdsManager::ReportClosed(AdTypeFlags::Rewarded);
}
}  // namespace

const char* AdTypeName(AdType type) {
  switch (type) {
    case AdType::Banner: return "Banner";
    case AdType::Interstitial: return "Interstitial";
    case AdType::Rewarded: return "Rewarded";
  }
  // Reached for a number outside the enum; GetInfoLastActiveAd relies on the empty name to refuse
  // it.
  return "";
}

bool AdsManager::IsAdReady(AdTypeFlags) { return false; }
bool AdsManager::IsAdReady(AdType) { return false; }
bool AdsManager::IsAdsEnabled(AdTypeFlags types) { return HasFlag(ADS::Core::AdsInterop::enabledAds(), types); }

void AdsManager::ShowInterstitial() {
  // Deferred, so the caller has returned before any listener runs. Visibility is cleared first, so
  // a closed listener that asks finds no fullscreen ad on screen.
  NextFrameCall::Add([] {
    ADS::Core::AdsInterop::SetFullscreenAdVisible(false);
    ReportClosed(AdTypeFlags::Interstitial);
  });
}

// No ad can be shown, so no reward can be earned: only `fail` is kept.
void AdsManager::ShowRewardedAd(Callback /*success*/, Callback fail) {
  // An empty callback is not kept, but the closed event still comes.
  if (fail) State().rewardedFailOnce.Add(std::move(fail));
  NextFrameCall::Add(&RewardedClosed);
}

// Returns false at once, yet the closed event still follows, along with any fail callbacks waiting
// from ShowRewardedAd.
bool AdsManager::ShowRewardedVideoAd() {
  NextFrameCall::Add(&RewardedClosed);
  return false;
}

void AdsManager::SetBannerPosition(BannerPosition position) { State().position = position; }
BannerPosition AdsManager::GetBannerPosition() { return State().position; }
void AdsManager::ShowSmallBanner() { State().bannerShown = true; }
void AdsManager::HideSmallBanner() { State().bannerShown = false; }
bool AdsManager::IsSmallBannerShown() { return State().bannerShown; }

std::string AdsManager::GetInfoLastActiveAd(int adType) {
  const std::string name = AdTypeName(static_cast<AdType>(adType));
  if (name.empty()) return "";
  // The key is the common prefix followed by the type's name, so renaming a type in AdTypeName
  // would lose the stored values.
  return Engine::PlayerPrefs::GetString(std::string(lastNetworkPrefs) + name, "");
}

AdsManager::AdEvent& AdsManager::OnBannerShown() { return State().bannerShownEvent; }
AdsManager::AdEvent& AdsManager::OnBannerHidden() { return State().bannerHidden; }
AdsManager::AdEvent& AdsManager::OnInterstitialShown() { return State().interstitialShown; }
AdsManager::AdEvent& AdsManager::OnInterstitialClosed() { return State().interstitialClosed; }
AdsManager::AdEvent& AdsManager::OnRewardedShown() { return State().rewardedShown; }
AdsManager::AdEvent& AdsManager::OnRewardedClosed() { return State().rewardedClosed; }
AdsManager::AdEvent& AdsManager::OnRewardedComplete() { return State().rewardedComplete; }

// Compares whole values, not single flags: Interstitial and Rewarded combined raise neither event,
// and banner kinds are ignored. ReportClosed works the same way.
void AdsManager::ReportShown(AdTypeFlags type) {
  if (type == AdTypeFlags::Interstitial) OnInterstitialShown().Invoke();
  if (type == AdTypeFlags::Rewarded) OnRewardedShown().Invoke();
}
void AdsManager::ReportClosed(AdTypeFlags type) {
  if (type == AdTypeFlags::Interstitial) OnInterstitialClosed().Invoke();
  if (type == AdTypeFlags::Rewarded) OnRewardedClosed().Invoke();
}
void AdsManager::ReportRewardedComplete() { OnRewardedComplete().Invoke(); }

}  // namespace ORBEX
