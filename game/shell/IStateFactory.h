#pragma once
// IStateFactory: makes each game state with the services it holds; every call makes a new
// state.
#include <memory>

namespace Game::Scripts::Infrastructure::States {
class BootstrapState;
class LoadPlayerProgressState;
class LoadLevelState;
class GameSceneLoopState;
class GameLoopState;
class InitializeLevelState;
}  // namespace Game::Scripts::Infrastructure::States

namespace Game::Scripts::Infrastructure::Factories {

class IStateFactory {
 public:
  virtual ~IStateFactory() = default;
  virtual std::shared_ptr<States::BootstrapState> CreateBootstrapState() = 0;
  virtual std::shared_ptr<States::LoadPlayerProgressState> CreateLoadPlayerProgressState() = 0;
  virtual std::shared_ptr<States::LoadLevelState> CreateLoadLevelState() = 0;
  virtual std::shared_ptr<States::GameSceneLoopState> CreateGameSceneState() = 0;
  virtual std::shared_ptr<States::GameLoopState> CreateGameLoopState() = 0;
  virtual std::shared_ptr<States::InitializeLevelState> CreateInitializeLevelState() = 0;
};

}  // namespace Game::Scripts::Infrastructure::Factories
