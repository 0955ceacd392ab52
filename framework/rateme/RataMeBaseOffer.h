#pragma once
// RataMeBaseOffer: the rate-me dialog as a scene offer. It redirects a transition to a rate-me
// scene while the dialog's limits allow it, and lets the transition go on to its own target
// once the dialog has been dealt with. The game derives its offer from it.
//
// The hidden developer menu's build information gets a line on the game's offer: when it
// redirects, or that it is disabled or missing.
#include <memory>
#include <string>

#include "framework/core/SceneOfferBase.h"

namespace RateMePlugin {

class RataMeBaseOffer : public ORBEX::SceneManagement::SceneOfferBase {
 public:
  using SceneOfferBase::CanBeShown;

  int priority() const override { return 50; }
  bool type() const override { return true; }
  // Only phones and the editor have the dialog.
  bool IsEmpty() override;
  bool CanBeShown(const std::string& current_scene) override;
  ORBEX::OfferReply OnShow(const std::string& current_scene) override;

  virtual bool ExtraConditions(const std::string& current_scene, const std::string& target_scene);
  virtual void OnShowDialog(const std::string& current_scene, const std::string& target_scene);
  virtual bool IsCanBeShown(const std::string& current_scene);

  // The game's offer class, made by this name from the scene-offer table.
  static constexpr const char* kGameOfferType = "RateMePlugin.RateMeOffer";
  static void AddRateMeInfoToHiddenMenu(std::string& info);
  // The line for `offer` (none: the game has no such offer), measured from `current_scene`.
  static void AppendRateMeInfo(std::string& info, const std::shared_ptr<RataMeBaseOffer>& offer,
                               const std::string& current_scene);

 protected:
  RataMeBaseOffer() { allowOnSameScene = true; }

 private:
  void OnCloseDialog(bool positive);
};

}  // namespace RateMePlugin
