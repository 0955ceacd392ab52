#pragma once
// InterstitialAdsBaseOffer: shows the main manager's interstitial on any scene transition
// that does not start in a listed scene (nor in "InitScene"). Its priority is the lowest of
// all offers, so it takes its turn only when every other offer has passed.
#include <set>
#include <string>

#include "framework/core/ISceneOffer.h"

namespace ORBEX::ADS::Core {

class InterstitialAdsBaseOffer : public ISceneOffer {
 public:
  bool IsEmpty() override { return false; }
  bool IsValid() override { return true; }
  int priority() const override { return -300; }
  bool type() const override { return true; }
  std::string OfferScene() override { return {}; }
  // The scenes after which no interstitial is shown.
  std::set<std::string> ScenesList() override = 0;
  // Shows without asking CanBeShown again: the scene loader asked it already.
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
  virtual bool CanBeShown(const std::string& current_scene);
  bool CanBeShown(const std::string& current_scene, const std::string& target_scene) override;
  virtual bool IsForceShow(const std::string&) { return false; }
  virtual void OnShow(const std::string&) {}
};

}  // namespace ORBEX::ADS::Core
