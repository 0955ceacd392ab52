#pragma once
// ConnectionState: connects with the player's name and waits for the lobby behind the
// connection fade: 1.5 s of game time, then up to 4 s more checked at each frame's end.
// The lobby opens the room list; no lobby in time closes the menu.
#include "engine/core/Routine.h"
#include "framework/game/ICoroutineRunner.h"
#include "game/multiplayer/RoomsMenuBaseState.h"

namespace Game::Scripts::Menu::RoomsSelection::StateMachine::States {

class ConnectionState final : public RoomsMenuBaseState {
 public:
  static constexpr float kFirstWaitSeconds = 1.5f;
  static constexpr float kLobbyBudgetSeconds = 4.0f;

  ConnectionState(RoomSelectionMenuController& controller,
                  Infrastructure::RootComposition::ICoroutineRunner& coroutineRunner)
      : RoomsMenuBaseState(controller), _coroutineRunner(coroutineRunner) {}

  void Enter() override;
  void Exit() override;

 private:
  Engine::Routine WaitForLobby();
  void StopWait();

  Infrastructure::RootComposition::ICoroutineRunner& _coroutineRunner;
  Engine::RoutineHandle _wait;
};

}  // namespace Game::Scripts::Menu::RoomsSelection::StateMachine::States
