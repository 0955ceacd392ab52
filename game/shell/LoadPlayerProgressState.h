#pragma once
// LoadPlayerProgressState: loads the saved progress record (or makes a fresh one), fills its
// missing parts and loads the start scene: GameRunner's developer scene when set, else the
// record's scene.
#include <memory>

#include "game/shell/IState.h"

namespace Game::Scripts::Infrastructure {
class IPlayerProgressService;
class ISaveLoadService;
}  // namespace Game::Scripts::Infrastructure

namespace Game::Scripts::Infrastructure::States {

class IGameStateMachine;

class LoadPlayerProgressState final : public IState {
 public:
  LoadPlayerProgressState(IGameStateMachine& stateMachine, std::shared_ptr<IPlayerProgressService> progressService,
                          std::shared_ptr<ISaveLoadService> saveLoadService);
  Engine::Task<> Enter() override;
  void Exit() override {}

 private:
  IGameStateMachine& _stateMachine;
  std::shared_ptr<IPlayerProgressService> _progressService;
  std::shared_ptr<ISaveLoadService> _saveLoadService;
};

}  // namespace Game::Scripts::Infrastructure::States
