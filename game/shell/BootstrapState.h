#pragma once
// BootstrapState: the first state of a run; it goes straight on to loading the progress.
#include "game/shell/IState.h"

namespace Game::Scripts::Infrastructure::States {

class IGameStateMachine;

class BootstrapState final : public IState {
 public:
  explicit BootstrapState(IGameStateMachine& stateMachine) : _stateMachine(stateMachine) {}
  Engine::Task<> Enter() override;
  void Exit() override {}

 private:
  IGameStateMachine& _stateMachine;
};

}  // namespace Game::Scripts::Infrastructure::States
