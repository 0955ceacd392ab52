#include "game/shell/InitializeLevelState.h"

#include "framework/game/SceneLoader.h"
#include "game/shell/GameLoopState.h"
#include "game/shell/GameSceneLoopState.h"
#include "game/shell/IGameStateMachine.h"

namespace Game::Scripts::Infrastructure::States {

Engine::Task<> InitializeLevelState::Enter() {
  const ORBEX::Scenes scene = ORBEX::SceneLoader::GetCurrentScene();
  // The scene-placed levels set themselves up from their own initializer.
  if (scene == ORBEX::Scenes::GameSceneRozudKrelo) _stateMachine.Enter<GameSceneLoopState>();
  else _stateMachine.Enter<GameLoopState>();
  co_return;
}

}  // namespace Game::Scripts::Infrastructure::States
