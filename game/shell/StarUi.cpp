/*
 * Switches a star between its two images by enabling one and disabling the other in the same call.
 */
#include "game/shell/StarUi.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::UI {

const bool StarUi::registered = Engine::TypeBuilder<StarUi>("StarUi")
                                    .Base<Engine::Behaviour>()
                                    .Field("background", &StarUi::background)
                                    .Field("fill", &StarUi::fill)
                                    .Done();

// Changes the images' enabled flags and nothing else; the star's own object stays as it is.
void StarUi::SetActive(bool lit) {
  if (background) background->SetEnabled(!lit);
  if (fill) fill->SetEnabled(lit);
}

}  // namespace Game::Scripts::UI
