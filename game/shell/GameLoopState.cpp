/*
 * Entering completes at once: it does not wait for the curtain to finish hiding.
 */
#include "game/shell/GameLoopState.h"

#include "game/shell/IFadeService.h"

namespace Game::Scripts::Infrastructure::States {

Engine::Task<> GameLoopState::Enter() {
  _fadeService->Hide();
  co_return;
}

}  // namespace Game::Scripts::Infrastructure::States
