#pragma once
// PremiumInterAdOffer: the game lists no scenes for the promo interstitial, so the offer is
// empty and the scene loader drops it.
#include <set>
#include <string>

#include "framework/ads/PremiumInterAdBaseOffer.h"

namespace ORBEX::SceneManagement {

class PremiumInterAdOffer : public ADS::PremiumInterAdBaseOffer {
 public:
  std::set<std::string> ScenesList() override { return showInterAfterScenes; }

  static const bool marked;

 private:
  std::set<std::string> showInterAfterScenes;
};

}  // namespace ORBEX::SceneManagement
