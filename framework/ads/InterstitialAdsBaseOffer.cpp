/*
 * Decides whether a scene change gets an interstitial and shows it through the current manager.
 * TryShow leaves the scene and readiness checks to CanBeShown and relies only on the result of
 * ShowInternal; OnShow runs only after that succeeded.
 */
#include "framework/ads/InterstitialAdsBaseOffer.h"

#include "framework/ads/AdsManager.h"

namespace ORBEX::ADS::Core {

bool InterstitialAdsBaseOffer::CanBeShown(const std::string& current_scene) {
  if (current_scene == "InitScene") return false;
  if (ScenesList().contains(current_scene)) return false;
  return AdsManager::IsAdReady(AdsManager::AdType::Interstitial);
}

bool InterstitialAdsBaseOffer::CanBeShown(const std::string& current_scene, const std::string&) {
  return CanBeShown(current_scene);
}

OfferReply InterstitialAdsBaseOffer::TryShow(const std::string& current_scene, const std::string&) {
  if (!AdsManager::ShowInternal(AdsManager::AdType::Interstitial, AdsManager::current())) return OfferReply::Skipped;
  OnShow(current_scene);
  return OfferReply::ShowWithAds;
}

}  // namespace ORBEX::ADS::Core
