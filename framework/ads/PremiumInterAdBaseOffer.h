#pragma once
// PremiumInterAdBaseOffer: shows the second (promo) manager's interstitial after the listed
// scenes, but only while additional ads are not allowed. Without listed scenes the offer is
// empty and the scene loader never keeps it.
#include <set>
#include <string>

#include "framework/core/ISceneOffer.h"

namespace ORBEX::ADS {

class PremiumInterAdBaseOffer : public ISceneOffer {
 public:
  bool IsEmpty() override { return ScenesList().empty(); }
  bool IsValid() override { return true; }
  int priority() const override { return -290; }
  bool type() const override { return true; }
  std::string OfferScene() override { return {}; }
  // The scenes after which the promo interstitial may show.
  std::set<std::string> ScenesList() override = 0;
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
  virtual bool CanBeShown(const std::string& current_scene);
  bool CanBeShown(const std::string& current_scene, const std::string& target_scene) override;
  virtual void OnShow(const std::string&) {}
};

}  // namespace ORBEX::ADS
