/*
 * Marks the offer under its class name during static initialisation and fills its scene set with
 * one name, that of Scenes::RateMeScene.
 */
#include "framework/game/InterstitialAdsOffer.h"

#include "framework/core/InitializeSceneOfferAttribute.h"
#include "framework/game/Scenes.h"

namespace ORBEX::SceneManagement {

const bool InterstitialAdsOffer::marked = InitializeSceneOfferAttribute::Mark<InterstitialAdsOffer>(
    "InterstitialAdsOffer");

InterstitialAdsOffer::InterstitialAdsOffer() : not_allowed_interstitial{SceneName(Scenes::RateMeScene)} {}

}  // namespace ORBEX::SceneManagement
