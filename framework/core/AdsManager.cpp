#include "framework/core/AdsManager.h"

#include "engine/core/Runtime.h"
#include "framework/core/AdsInterop.h"
#include "framework/core/NextFrameCall.h"

namespace ORBEX {
namespace {
struct AdsState final : Engine::RuntimeSystem {
  BannerPosition position = BannerPosition::Bottom;
  bool bannerShown = false;
  AdsManager::AdEvent interstitialShown, interstitialClosed, rewardedShown, rewardedClosed, rewardedComplete;
};
AdsState& State() { return Engine::Runtime::Current().GetSystem<AdsState>(); }
}  // namespace

bool AdsManager::IsAdReady(AdTypeFlags) { return false; }
void AdsManager::ShowInterstitial() {
  NextFrameCall::Add([] { ADS::Core::AdsInterop::SetFullscreenAdVisible(false); });
}
void AdsManager::SetBannerPosition(BannerPosition position) { State().position = position; }
BannerPosition AdsManager::GetBannerPosition() { return State().position; }
void AdsManager::ShowSmallBanner() { State().bannerShown = true; }
void AdsManager::HideSmallBanner() { State().bannerShown = false; }
bool AdsManager::IsSmallBannerShown() { return State().bannerShown; }

AdsManager::AdEvent& AdsManager::OnInterstitialShown() { return State().interstitialShown; }
AdsManager::AdEvent& AdsManager::OnInterstitialClosed() { return State().interstitialClosed; }
AdsManager::AdEvent& AdsManager::OnRewardedShown() { return State().rewardedShown; }
AdsManager::AdEvent& AdsManager::OnRewardedClosed() { return State().rewardedClosed; }
AdsManager::AdEvent& AdsManager::OnRewardedComplete() { return State().rewardedComplete; }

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
