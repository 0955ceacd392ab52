#pragma once
// StateFactory: makes each game state with the services it holds. It also holds the game's
// scene switcher, through which a failed tower set-up returns to the menu.
#include <memory>

#include "game/shell/IStateFactory.h"

namespace Game::Scripts::CustomNet {
class INetLevelLoader;
}
namespace Game::Scripts::Infrastructure {
class IFadeService;
class IPlayerProgressService;
class ISaveLoadService;
class ISceneLoaderService;
class IStaticDataService;
}  // namespace Game::Scripts::Infrastructure
namespace Game::Scripts::Infrastructure::Factories {
class IFactoryContainer;
class IUiFactory;
}  // namespace Game::Scripts::Infrastructure::Factories
namespace Game::Scripts::Infrastructure::Factories::Game {
class IGameFactory;
}
namespace Game::Scripts::Infrastructure::States {
class IGameStateMachine;
}

namespace Game::Scripts::Infrastructure::Factories {

class StateFactory final : public IStateFactory {
 public:
  StateFactory(std::shared_ptr<States::IGameStateMachine> stateMachine,
               std::shared_ptr<ISaveLoadService> saveLoadService,
               std::shared_ptr<IPlayerProgressService> progressService,
               std::shared_ptr<IFactoryContainer> factoryContainer,
               std::shared_ptr<IStaticDataService> staticDataService, std::shared_ptr<IUiFactory> uiFactory,
               std::shared_ptr<Game::IGameFactory> gameFactory, std::shared_ptr<IFadeService> fadeService,
               std::shared_ptr<CustomNet::INetLevelLoader> levelLoader,
               std::shared_ptr<ISceneLoaderService> sceneLoader);

  std::shared_ptr<States::BootstrapState> CreateBootstrapState() override;
  std::shared_ptr<States::LoadPlayerProgressState> CreateLoadPlayerProgressState() override;
  std::shared_ptr<States::LoadLevelState> CreateLoadLevelState() override;
  std::shared_ptr<States::GameSceneLoopState> CreateGameSceneState() override;
  std::shared_ptr<States::GameLoopState> CreateGameLoopState() override;
  std::shared_ptr<States::InitializeLevelState> CreateInitializeLevelState() override;

 private:
  // The machine owns the states and the container owns the machine: the states hold it by
  // reference, and the factory keeps it alive as long as it can make states.
  std::shared_ptr<States::IGameStateMachine> _stateMachine;
  std::shared_ptr<ISaveLoadService> _saveLoadService;
  std::shared_ptr<IPlayerProgressService> _progressService;
  std::shared_ptr<IFactoryContainer> _factoryContainer;
  std::shared_ptr<IStaticDataService> _staticDataService;
  std::shared_ptr<IUiFactory> _uiFactory;
  std::shared_ptr<Game::IGameFactory> _gameFactory;
  std::shared_ptr<IFadeService> _fadeService;
  std::shared_ptr<CustomNet::INetLevelLoader> _levelLoader;
  std::shared_ptr<ISceneLoaderService> _sceneLoader;
};

}  // namespace Game::Scripts::Infrastructure::Factories
