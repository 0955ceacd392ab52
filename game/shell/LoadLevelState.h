#pragma once
// LoadLevelState: one level load of the game shell. It saves the progress, cleans up the
// factories, has the networking service load the scene by name and hands the record to the
// progress readers. The first scene load that completes while it is active (whatever started
// it) asks the curtain to hide and moves on to InitializeLevelState; leaving the state stops
// the listening, so a switch made while it waits leaves exactly one listener.
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/shell/IPayLoadedState.h"

namespace Game::Scripts::CustomNet {
class INetLevelLoader;
}
namespace Game::Scripts::Infrastructure {
class IFadeService;
class IPlayerProgressService;
class ISaveLoadService;
}  // namespace Game::Scripts::Infrastructure
namespace Game::Scripts::Infrastructure::Factories {
class IFactoryContainer;
}

namespace Game::Scripts::Infrastructure::States {

class IStateMachine;

class LoadLevelState final : public IPayLoadedState<std::string> {
 public:
  LoadLevelState(std::shared_ptr<IPlayerProgressService> progressService,
                 std::shared_ptr<Factories::IFactoryContainer> factoryContainer,
                 std::shared_ptr<ISaveLoadService> saveLoadService, IStateMachine& stateMachine,
                 std::shared_ptr<IFadeService> fadeService, std::shared_ptr<CustomNet::INetLevelLoader> levelLoader);

  void Enter(std::string sceneName) override;
  void Exit() override;

 private:
  void OnLoaded(Engine::Scene* scene, Engine::LoadSceneMode mode);
  void InformProgressReaders();

  std::shared_ptr<IPlayerProgressService> _progressService;
  std::shared_ptr<Factories::IFactoryContainer> _factoryContainer;
  std::shared_ptr<ISaveLoadService> _saveLoadService;
  IStateMachine& _stateMachine;
  std::shared_ptr<IFadeService> _fadeService;
  std::shared_ptr<CustomNet::INetLevelLoader> _levelLoader;
};

}  // namespace Game::Scripts::Infrastructure::States
