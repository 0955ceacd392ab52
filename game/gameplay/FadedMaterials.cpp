/*
 * Tells whether the renderer still holds exactly the stored copies, in slot order.
 */
#include "game/gameplay/FadedMaterials.h"

namespace Game::Scripts::Triggers {

bool FadedMaterials::StillApplied() const {
  const Engine::Renderer* shown = renderer.Get();
  return shown && !instances.empty() && shown->SharedMaterials() == instances;
}

}  // namespace Game::Scripts::Triggers
