#include "game/shell/InitializeLevelState.h"

#include "framework/game/SceneLoader.h"
#include "game/shell/GameLoopState.h"
#include "game/shell/GameSceneLoopState.h"
#include "game/shell/IGameStateMachine.h"

namespace Game::Scripts::Infrastructure::States {

Engine::Task<> InitializeLevelState::Enter() {
  const ORBEX::Scenes scene = ORBEX::SceneLoader::GetCurrentScene();
  using ORBEX::Scenes;
  if (scene == Scenes::GameSceneRozudKrelo || scene == Scenes::GameScene || scene == Scenes::GameSceneEase ||
      scene == Scenes::GameSceneDynamic || scene == Scenes::GameScenePortal)
    _stateMachine.Enter<GameSceneLoopState>();
  else _stateMachine.Enter<GameLoopState>();
  co_return;
}

}  // namespace Game::Scripts::Infrastructure::States
