/*
 * Turns the ad manager's banner state into calls of the BannerUpdated hook, which subclasses
 * override. OnDisable must remove exactly the subscriptions that OnEnable adds, so a change to one
 * needs the same change in the other.
 */
#include "framework/ads/BannerListener.h"

#include "framework/ads/AdsManager.h"

namespace ORBEX::ADS::Core {

void BannerListener::BannerUpdated(Engine::Vector2, Engine::Vector2) {}

void BannerListener::OnEnable() {
  UpdateBannerPanel();
  AdsManager::OnAdsEnabled().Add({this, &BannerListener::OnAdsEnabled});
  AdsManager::OnBannerHidden().Add({this, &BannerListener::UpdateBannerPanel});
  AdsManager::OnBannerShown().Add({this, &BannerListener::UpdateBannerPanel});
}

void BannerListener::OnDisable() {
  AdsManager::OnAdsEnabled().Remove({this, &BannerListener::OnAdsEnabled});
  AdsManager::OnBannerHidden().Remove({this, &BannerListener::UpdateBannerPanel});
  AdsManager::OnBannerShown().Remove({this, &BannerListener::UpdateBannerPanel});
}

void BannerListener::UpdateBannerPanel() {
  if (AdsManager::GetBannerVisible()) BannerUpdated(AdsManager::GetBannerSizeInPX(), GetAnchor(AdsManager::GetAdPos()));
  else BannerUpdated({0, 0}, {0.5f, 0});
}

Engine::Vector2 BannerListener::GetAnchor(Engine::Sdk::AdPosition position) {
  using P = Engine::Sdk::AdPosition;
  // Top gives y = 1 and right gives x = 1, so TopRight is {1, 1}. Positions without a case,
  // Undefined among them, fall back to the bottom-left corner.
  switch (position) {
    case P::TopCenter: return {0.5f, 1};
    case P::TopLeft: return {0, 1};
    case P::TopRight: return {1, 1};
    case P::BottomCenter: return {0.5f, 0};
    case P::BottomLeft: return {0, 0};
    case P::BottomRight: return {1, 0};
    default: return {0, 0};
  }
}

}  // namespace ORBEX::ADS::Core
