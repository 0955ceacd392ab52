/*
 * Shows the promo manager's interstitial after the listed scenes; here the list admits scenes,
 * where InterstitialAdsBaseOffer uses it to exclude them.
 */
#include "framework/ads/PremiumInterAdBaseOffer.h"

#include "framework/ads/AdsManager.h"
#include "framework/core/AdsInterop.h"

namespace ORBEX::ADS {

bool PremiumInterAdBaseOffer::CanBeShown(const std::string& current_scene) {
  if (current_scene == "InitScene" || Core::AdsInterop::AllowAdditionalAd()) return false;
  return ScenesList().contains(current_scene);
}

bool PremiumInterAdBaseOffer::CanBeShown(const std::string& current_scene, const std::string&) {
  return CanBeShown(current_scene);
}

OfferReply PremiumInterAdBaseOffer::TryShow(const std::string& current_scene, const std::string&) {
  const AdsManager::ManagerPtr promo = AdsManager::promo();
  // There is no promo manager before the managers are created. The scene is checked again here, so
  // a direct call cannot show an ad after an unlisted scene.
  if (!promo || !CanBeShown(current_scene)) return OfferReply::Skipped;
  if (!AdsManager::ShowInternal(AdsManager::AdType::Interstitial, promo)) return OfferReply::Skipped;
  OnShow(current_scene);
  return OfferReply::ShowWithAds;
}

}  // namespace ORBEX::ADS
