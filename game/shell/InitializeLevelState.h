#pragma once
// InitializeLevelState: after a level load, sets up a level the player climbs, the tower or the
// checkpoint level (GameSceneLoopState), or, for every other scene, only lifts the curtain
// (GameLoopState).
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
