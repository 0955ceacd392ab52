/*
 * Marks the offer under the framework's game offer type during static initialisation and names the
 * rate-me scene as its dialog's scene.
 */
#include "game/shell/RateMeOffer.h"

#include "framework/core/InitializeSceneOfferAttribute.h"
#include "framework/game/Scenes.h"

namespace RateMePlugin {

const bool RateMeOffer::marked = ORBEX::SceneManagement::InitializeSceneOfferAttribute::Mark<RateMeOffer>(
    RataMeBaseOffer::kGameOfferType);

std::string RateMeOffer::OfferScene() { return ORBEX::SceneName(ORBEX::Scenes::RateMeScene); }

}  // namespace RateMePlugin
