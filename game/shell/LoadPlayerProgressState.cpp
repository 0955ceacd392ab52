/*
 * Enter settles which progress record the session works on, publishes it through the progress
 * service and then hands the start scene's name to LoadLevelState.
 */
#include "game/shell/LoadPlayerProgressState.h"

#include "game/shell/GameRunner.h"
#include "game/shell/IGameStateMachine.h"
#include "game/shell/IPlayerProgressService.h"
#include "game/shell/ISaveLoadService.h"
#include "game/shell/LoadLevelState.h"

namespace Game::Scripts::Infrastructure::States {

LoadPlayerProgressState::LoadPlayerProgressState(IGameStateMachine& stateMachine,
                                                 std::shared_ptr<IPlayerProgressService> progressService,
                                                 std::shared_ptr<ISaveLoadService> saveLoadService)
    : _stateMachine(stateMachine), _progressService(std::move(progressService)),
      _saveLoadService(std::move(saveLoadService)) {}

Engine::Task<> LoadPlayerProgressState::Enter() {
  std::shared_ptr<PlayerProgress> progress = _saveLoadService->LoadProgress();
  if (!progress) progress = std::make_shared<PlayerProgress>();
  // The service and this method share one object, so the fields filled in on the next line show up
  // in the service too. Both steps must precede the state change, because LoadLevelState saves and
  // takes the record from the service on entry.
  _progressService->SetProgress(progress);
  progress->InitializeFields();
  // InitializeFields has to run first, as a fresh record relies on it for the GameData read here.
  const std::string scene = GameRunner::DebugScene ? *GameRunner::DebugScene : progress->GameData->SceneName;
  _stateMachine.Enter<LoadLevelState, std::string>(scene);
  co_return;
}

}  // namespace Game::Scripts::Infrastructure::States
