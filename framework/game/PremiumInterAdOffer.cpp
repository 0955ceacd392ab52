/*
 * Marks the offer type under its class name during static initialisation.
 */
#include "framework/game/PremiumInterAdOffer.h"

#include "framework/core/InitializeSceneOfferAttribute.h"

namespace ORBEX::SceneManagement {

const bool PremiumInterAdOffer::marked = InitializeSceneOfferAttribute::Mark<PremiumInterAdOffer>(
    "PremiumInterAdOffer");

}  // namespace ORBEX::SceneManagement
