#include "framework/core/AdsManager.h"

#include "engine/core/Runtime.h"
#include "framework/core/AdsInterop.h"
#include "framework/core/NextFrameCall.h"

namespace ORBEX {
namespace {
struct AdsState final : Engine::RuntimeSystem {
  BannerPosition position = BannerPosition::Bottom;
  bool bannerShown = false;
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

}  // namespace ORBEX
