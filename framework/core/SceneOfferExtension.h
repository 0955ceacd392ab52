#pragma once
// SceneOfferExtension: how an offer hands control back when it is done. During a transition
// the transition decides what follows; otherwise the target the offer interrupted loads.
#include "framework/core/ISceneOffer.h"

namespace ORBEX::SceneManagement {

class SceneOfferExtension {
 public:
  static void CompleteOffer(ISceneOffer& offer);
};

}  // namespace ORBEX::SceneManagement
