/*
 * Turns each request for a scene change into the same steps: listeners hear the target, two
 * counters go up, and the state machine enters level loading. RestartScene goes through
 * SwitchToScene and so shows the curtain, while the networked switch calls Switch directly.
 */
#include "game/shell/SceneLoaderService.h"

#include "framework/game/SceneLoader.h"
#include "game/shell/IFadeService.h"
#include "game/shell/IGameStateMachine.h"
#include "game/shell/IPlayerProgressService.h"
#include "game/shell/LoadLevelState.h"

namespace Game::Scripts::Infrastructure {

SceneLoaderService::SceneLoaderService(std::shared_ptr<States::IGameStateMachine> stateMachine,
                                       std::shared_ptr<IPlayerProgressService> progressService,
                                       std::shared_ptr<IFadeService> fadeService)
    : _stateMachine(std::move(stateMachine)), _progressService(std::move(progressService)),
      _fadeService(std::move(fadeService)) {}

// A progress record must be set before this call, and before any switch.
std::int32_t SceneLoaderService::GetCountSwitchScene() { return _progressService->Progress()->GameData->CountScene; }

void SceneLoaderService::SwitchToScene(ORBEX::Scenes scene) {
  // Forget drops the pending result, so the switch goes on without waiting for the curtain.
  _fadeService->Show().Forget();
  Switch(scene);
}

// The rooms service has put the curtain up already, when it asked to create or join the room.
void SceneLoaderService::SwitchToSceneWithNet() { Switch(ORBEX::Scenes::GameSceneRozudKrelo); }

void SceneLoaderService::RestartScene() { SwitchToScene(ORBEX::SceneLoader::GetCurrentScene()); }

void SceneLoaderService::Switch(ORBEX::Scenes scene) {
  _onSwitchToScene.Invoke(scene);
  _progressService->Progress()->GameData->CountScene += 1;
  _sessionCountName += 1;
  // If the machine is gone, the listeners and counters have already run but no load starts.
  if (auto stateMachine = _stateMachine.lock())
    stateMachine->Enter<States::LoadLevelState, std::string>(ORBEX::SceneName(scene));
}

}  // namespace Game::Scripts::Infrastructure
