/*
 * Enter does the first half of a level change and returns without waiting for the scene; OnLoaded
 * does the second half when the scene manager reports a load. The link between them is the
 * listener that Enter adds and Exit removes. OnLoaded does not compare the scene it receives with
 * the name Enter asked for, so the next reported load moves the machine on.
 */
#include "game/shell/LoadLevelState.h"

#include "engine/core/Log.h"
#include "game/multiplayer/INetLevelLoader.h"
#include "game/shell/IFactoryContainer.h"
#include "game/shell/IFadeService.h"
#include "game/shell/IPlayerProgressService.h"
#include "game/shell/ISaveLoadService.h"
#include "game/shell/ISaveProgressReader.h"
#include "game/shell/IStateMachine.h"
#include "game/shell/InitializeLevelState.h"

namespace Game::Scripts::Infrastructure::States {

LoadLevelState::LoadLevelState(std::shared_ptr<IPlayerProgressService> progressService,
                               std::shared_ptr<Factories::IFactoryContainer> factoryContainer,
                               std::shared_ptr<ISaveLoadService> saveLoadService, IStateMachine& stateMachine,
                               std::shared_ptr<IFadeService> fadeService,
                               std::shared_ptr<CustomNet::INetLevelLoader> levelLoader)
    : _progressService(std::move(progressService)), _factoryContainer(std::move(factoryContainer)),
      _saveLoadService(std::move(saveLoadService)), _stateMachine(stateMachine), _fadeService(std::move(fadeService)),
      _levelLoader(std::move(levelLoader)) {}

void LoadLevelState::Enter(std::string sceneName) {
  Engine::Log::Info("LoadLevelState: loading " + sceneName);
  // Saving comes first, so the record is written before the factories are cleaned up and the next
  // scene is requested.
  _saveLoadService->SaveProgress();
  for (const auto& factory : _factoryContainer->Factories()) factory->Cleanup();
  // Listening starts before the load is requested, so a load that completes inside LoadLevel is
  // heard too.
  Engine::SceneManager::SceneLoaded().Add({this, &LoadLevelState::OnLoaded});
  if (!_levelLoader->LoadLevel(sceneName))
    Engine::Log::Error("LoadLevelState: the scene " + sceneName + " cannot be loaded");
  InformProgressReaders();
}

// The object and method pair must match the one Enter added, since that pair identifies the
// listener to remove.
void LoadLevelState::Exit() { Engine::SceneManager::SceneLoaded().Remove({this, &LoadLevelState::OnLoaded}); }

// A null scene is accepted, because the scene is used for the log text alone.
void LoadLevelState::OnLoaded(Engine::Scene* scene, Engine::LoadSceneMode) {
  Engine::Log::Info("LoadLevelState: " + (scene ? scene->Name() : std::string("a scene")) + " is loaded");
  _fadeService->Hide();
  _stateMachine.Enter<InitializeLevelState>();
}

// Each reader receives the same shared record, so a change made through one pointer is seen by all
// holders.
void LoadLevelState::InformProgressReaders() {
  const std::shared_ptr<PlayerProgress> progress = _progressService->Progress();
  for (const auto& reader : _factoryContainer->ProgressReaders()) reader->LoadProgress(progress);
}

}  // namespace Game::Scripts::Infrastructure::States
