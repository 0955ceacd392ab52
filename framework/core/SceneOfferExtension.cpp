/*
 * Ends an offer's turn by passing it to the active transition or, when none is running, by
 * starting a switch to the suspended scene.
 */
#include "framework/core/SceneOfferExtension.h"

#include "framework/core/ORBEXDebug.h"
#include "framework/core/SceneLoaderBase.h"
#include "framework/core/TransitionHandler.h"

namespace ORBEX::SceneManagement {

void SceneOfferExtension::CompleteOffer(ISceneOffer& offer) {
  if (TransitionPtr active = SceneLoaderBase::GetTransitionHandler()) {
    active->CompleteOffer(offer);
    return;
  }
  // With nothing suspended, the switch below is refused with a log line and the current scene
  // stays.
  const std::string suspended = SceneLoaderBase::GetSuspendedSceneName();
  Utility::ORBEXDebugExtensions::Log(Utility::ORBEXDebug::SceneLoader,
                                     "Complete Offer and continue load: " + suspended);
  SceneLoaderBase::SwitchToScene(suspended, -1);
}

}  // namespace ORBEX::SceneManagement
