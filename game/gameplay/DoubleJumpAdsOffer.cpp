/*
 * Registers the component with its button reference and, on start, deactivates the object that
 * carries the button; with no button set, starting does nothing, so a bare component is allowed.
 */
#include "game/gameplay/DoubleJumpAdsOffer.h"

#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Level {

const bool DoubleJumpAdsOffer::registered = Engine::TypeBuilder<DoubleJumpAdsOffer>("DoubleJumpAdsOffer")
                                                .Base<Engine::Behaviour>()
                                                .Field("button", &DoubleJumpAdsOffer::button)
                                                .Done();

void DoubleJumpAdsOffer::Start() {
  if (auto* offer = button.Get()) offer->GetGameObject()->SetActive(false);
}

}  // namespace Game::Scripts::Level
