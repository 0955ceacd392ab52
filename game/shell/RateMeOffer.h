#pragma once
// RateMeOffer: the game's rate-me dialog as a scene offer. The game asks for ratings from its
// own triggers instead, so it lists no scenes to redirect from: the offer stays empty and the
// scene loader never registers it. The hidden menu reports it as disabled.
#include <set>
#include <string>

#include "framework/rateme/RataMeBaseOffer.h"

namespace RateMePlugin {

class RateMeOffer : public RataMeBaseOffer {
 public:
  std::set<std::string> ScenesList() override { return rate_me_after_end; }
  std::string OfferScene() override;

  static const bool marked;

 private:
  std::set<std::string> rate_me_after_end;
};

}  // namespace RateMePlugin
