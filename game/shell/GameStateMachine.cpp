/*
 * Fills the state table from the factory and switches between states by class. ChangeState leaves
 * the old state and hands back the new one, whose entry is the caller's to run.
 */
#include "game/shell/GameStateMachine.h"

#include "engine/core/Log.h"
#include "game/shell/BootstrapState.h"
#include "game/shell/GameLoopState.h"
#include "game/shell/GameSceneLoopState.h"
#include "game/shell/IStateFactory.h"
#include "game/shell/InitializeLevelState.h"
#include "game/shell/LoadLevelState.h"
#include "game/shell/LoadPlayerProgressState.h"

namespace Game::Scripts::Infrastructure::States {

void GameStateMachine::Initialize(Factories::IStateFactory& stateFactory) {
  RegisterState(stateFactory.CreateBootstrapState());
  RegisterState(stateFactory.CreateLoadPlayerProgressState());
  RegisterState(stateFactory.CreateLoadLevelState());
  RegisterState(stateFactory.CreateGameSceneState());
  RegisterState(stateFactory.CreateInitializeLevelState());
  RegisterState(stateFactory.CreateGameLoopState());
}

IExitableState& GameStateMachine::ChangeState(const std::type_info& state) {
  auto it = _states.find(state);
  // Looked up before anything is exited, so an unknown class throws with the active state
  // untouched.
  if (it == _states.end())
    throw Engine::Exception("GameStateMachine: no state " + Engine::DemangledTypeName(state) + " is registered");
  if (_activeState) _activeState->Exit();
  // Set before the new state's entry runs, so an entry that switches again exits this state, not
  // the previous one.
  _activeState = it->second.get();
  Engine::Log::Info("GameStateMachine: enter " + Engine::ShortTypeName(state));
  return *_activeState;
}

}  // namespace Game::Scripts::Infrastructure::States
