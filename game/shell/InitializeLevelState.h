#pragma once
// InitializeLevelState: after a level load, sets up the tower (GameSceneLoopState), or, for
// every other scene, only lifts the curtain (GameLoopState): the menu, and the levels built on
// the scene-placed flow, whose own initializer sets them up.
#include "game/shell/IState.h"

namespace Game::Scripts::Infrastructure::States {

class IGameStateMachine;

class InitializeLevelState final : public IState {
 public:
  explicit InitializeLevelState(IGameStateMachine& stateMachine) : _stateMachine(stateMachine) {}
  Engine::Task<> Enter() override;
  void Exit() override {}

 private:
  IGameStateMachine& _stateMachine;
};

}  // namespace Game::Scripts::Infrastructure::States
