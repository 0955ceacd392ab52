#pragma once
// DisconectionState: disconnects behind the connection fade and hands the screen back to
// the mode choice once the client is disconnected (checked at each frame's end after 1 s,
// for at most 90 s).
#include "engine/core/Routine.h"
#include "framework/game/ICoroutineRunner.h"
#include "game/multiplayer/RoomsMenuBaseState.h"

namespace Game::Scripts::Menu::RoomsSelection::StateMachine::States {

class DisconectionState final : public RoomsMenuBaseState {
 public:
  static constexpr float kFirstWaitSeconds = 1.0f;
  static constexpr float kDisconnectBudgetSeconds = 90.0f;

  DisconectionState(RoomSelectionMenuController& controller,
                    Infrastructure::RootComposition::ICoroutineRunner& coroutineRunner)
      : RoomsMenuBaseState(controller), _coroutineRunner(coroutineRunner) {}

  void Enter() override;
  void Exit() override;

 private:
  Engine::Routine WaitForDisconnect();
  void StopWait();

  Infrastructure::RootComposition::ICoroutineRunner& _coroutineRunner;
  Engine::RoutineHandle _wait;
};

}  // namespace Game::Scripts::Menu::RoomsSelection::StateMachine::States
