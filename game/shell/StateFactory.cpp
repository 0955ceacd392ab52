/*
 * Builds game states on request, giving each the part of the stored services that its constructor
 * takes. Nothing is cached: every Create call returns a new state, so two calls give two separate
 * objects. Services are passed as shared pointers, which lets a state hold its own share, while
 * the machine is passed by reference.
 */
#include "game/shell/StateFactory.h"

#include "game/shell/BootstrapState.h"
#include "game/shell/GameLoopState.h"
#include "game/shell/GameSceneLoopState.h"
#include "game/shell/IGameStateMachine.h"
#include "game/shell/InitializeLevelState.h"
#include "game/shell/LoadLevelState.h"
#include "game/shell/LoadPlayerProgressState.h"

namespace Game::Scripts::Infrastructure::Factories {

using namespace States;

// The machine must not be null, because the Create methods dereference it without a check. The
// other pointers are handed on as they came.
StateFactory::StateFactory(std::shared_ptr<IGameStateMachine> stateMachine,
                           std::shared_ptr<ISaveLoadService> saveLoadService,
                           std::shared_ptr<IPlayerProgressService> progressService,
                           std::shared_ptr<IFactoryContainer> factoryContainer,
                           std::shared_ptr<IStaticDataService> staticDataService, std::shared_ptr<IUiFactory> uiFactory,
                           std::shared_ptr<Game::IGameFactory> gameFactory, std::shared_ptr<IFadeService> fadeService,
                           std::shared_ptr<CustomNet::INetLevelLoader> levelLoader,
                           std::shared_ptr<ISceneLoaderService> sceneLoader)
    : _stateMachine(std::move(stateMachine)), _saveLoadService(std::move(saveLoadService)),
      _progressService(std::move(progressService)), _factoryContainer(std::move(factoryContainer)),
      _staticDataService(std::move(staticDataService)), _uiFactory(std::move(uiFactory)),
      _gameFactory(std::move(gameFactory)), _fadeService(std::move(fadeService)), _levelLoader(std::move(levelLoader)),
      _sceneLoader(std::move(sceneLoader)) {}

std::shared_ptr<BootstrapState> StateFactory::CreateBootstrapState() {
  // The reference adds no owner, so a state must not be used after the machine is gone.
  return std::make_shared<BootstrapState>(*_stateMachine);
}

std::shared_ptr<LoadPlayerProgressState> StateFactory::CreateLoadPlayerProgressState() {
  return std::make_shared<LoadPlayerProgressState>(*_stateMachine, _progressService, _saveLoadService);
}

std::shared_ptr<LoadLevelState> StateFactory::CreateLoadLevelState() {
  // Arguments follow this state's own constructor: the machine comes fourth here, but first in the
  // other states that take it.
  return std::make_shared<LoadLevelState>(_progressService, _factoryContainer, _saveLoadService, *_stateMachine,
                                          _fadeService, _levelLoader);
}

std::shared_ptr<GameSceneLoopState> StateFactory::CreateGameSceneState() {
  return std::make_shared<GameSceneLoopState>(*_stateMachine, _staticDataService, _gameFactory, _fadeService,
                                              _uiFactory, _sceneLoader);
}

std::shared_ptr<GameLoopState> StateFactory::CreateGameLoopState() {
  // This state gets no machine, so it receives nothing here through which to request another
  // state.
  return std::make_shared<GameLoopState>(_fadeService);
}

std::shared_ptr<InitializeLevelState> StateFactory::CreateInitializeLevelState() {
  return std::make_shared<InitializeLevelState>(*_stateMachine);
}

}  // namespace Game::Scripts::Infrastructure::Factories
