#include "framework/core/AdsManager.h"

#include "engine/core/Runtime.h"
#include "engine/scene/PlayerPrefs.h"
#include "framework/core/AdsInterop.h"
#include "framework/core/NextFrameCall.h"

namespace ORBEX {
namespace {
struct AdsState final : Engine::RuntimeSystem {
  BannerPosition position = BannerPosition::Bottom;
  bool bannerShown = false;
  SafeEvent<void()> bannerShownEvent, bannerHiddenEvent;
  SafeEvent<void()> interstitialShowEvent, interstitialClosedEvent;
  SafeEvent<void()> rewardedShowEvent, rewardedCompletedEvent, rewardedClosedEvent;
  // The pending one-shot callbacks of rewarded shows, each dropped once it ran.
  SafeEvent<void()> rewardedFailOnceEvent;
};
AdsState& State() { return Engine::Runtime::Current().GetSystem<AdsState>(); }

// A rewarded ad that closed without a reward (or never showed).
void RewardedClosed() {
  State().rewardedFailOnceEvent.InvokeAndClear();
  State().rewardedClosedEvent.Invoke();
}
}  // namespace

const char* AdTypeName(AdType type) {
  switch (type) {
    case AdType::Banner: return "Banner";
    case AdType::Interstitial: return "Interstitial";
    case AdType::Rewarded: return "Rewarded";
  }
  return "";
}

bool AdsManager::IsAdReady(AdTypeFlags) { return false; }
bool AdsManager::IsAdReady(AdType) { return false; }
bool AdsManager::IsAdsEnabled(AdTypeFlags types) { return HasFlag(ADS::Core::AdsInterop::enabledAds(), types); }

void AdsManager::ShowInterstitial() {
  NextFrameCall::Add([] {
    ADS::Core::AdsInterop::SetFullscreenAdVisible(false);
    State().interstitialClosedEvent.Invoke();
  });
}

// No ad can be shown, so no reward can be earned: only `fail` is kept.
void AdsManager::ShowRewardedAd(Callback /*success*/, Callback fail) {
  if (fail) State().rewardedFailOnceEvent.Add(std::move(fail));
  NextFrameCall::Add(&RewardedClosed);
}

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
  return Engine::PlayerPrefs::GetString(std::string(lastNetworkPrefs) + name, "");
}

SafeEvent<void()>& AdsManager::OnBannerShown() { return State().bannerShownEvent; }
SafeEvent<void()>& AdsManager::OnBannerHidden() { return State().bannerHiddenEvent; }
SafeEvent<void()>& AdsManager::OnInterstitialShown() { return State().interstitialShowEvent; }
SafeEvent<void()>& AdsManager::OnInterstitialClosed() { return State().interstitialClosedEvent; }
SafeEvent<void()>& AdsManager::OnRewardedShown() { return State().rewardedShowEvent; }
SafeEvent<void()>& AdsManager::OnRewardedComplete() { return State().rewardedCompletedEvent; }
SafeEvent<void()>& AdsManager::OnRewardedClosed() { return State().rewardedClosedEvent; }

}  // namespace ORBEX
