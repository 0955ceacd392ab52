/*
 * Hands the run straight on to the progress-loading state when entered, without awaiting anything
 * itself.
 */
#include "game/shell/BootstrapState.h"

#include "game/shell/IGameStateMachine.h"
#include "game/shell/LoadPlayerProgressState.h"

namespace Game::Scripts::Infrastructure::States {

Engine::Task<> BootstrapState::Enter() {
  _stateMachine.Enter<LoadPlayerProgressState>();
  co_return;
}

}  // namespace Game::Scripts::Infrastructure::States
