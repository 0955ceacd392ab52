#pragma once
// InterstitialAdsOffer: the game's interstitial between scenes; none after the rate-me scene.
#include <set>
#include <string>

#include "framework/ads/InterstitialAdsBaseOffer.h"

namespace ORBEX::SceneManagement {

class InterstitialAdsOffer : public ADS::Core::InterstitialAdsBaseOffer {
 public:
  InterstitialAdsOffer();
  std::set<std::string> ScenesList() override { return not_allowed_interstitial; }

  static const bool marked;

 private:
  std::set<std::string> not_allowed_interstitial;
};

}  // namespace ORBEX::SceneManagement
