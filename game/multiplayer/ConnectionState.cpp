/*
 * Entering asks for the connection and leaves the waiting to one coroutine, whose handle in _wait
 * lets Exit cancel it when the state is left early.
 */
#include "game/multiplayer/ConnectionState.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/multiplayer/RoomsMenuTexts.h"

namespace Game::Scripts::Menu::RoomsSelection::StateMachine::States {

void ConnectionState::Enter() {
  Engine::Log::Info("Enter Connection State");
  Controller().Connect();
  Controller().ShowConnectionFade(RoomsMenuTexts::Connection());
  // A wait left over from an earlier entry is stopped before the new handle overwrites it;
  // otherwise nothing could cancel it.
  StopWait();
  _wait = _coroutineRunner.StartCoroutine(WaitForLobby());
}

void ConnectionState::Exit() {
  StopWait();
  Controller().HideConnectionFadde();
}

void ConnectionState::StopWait() {
  if (_wait) _coroutineRunner.StopCoroutine(_wait);
  _wait = {};
}

Engine::Routine ConnectionState::WaitForLobby() {
  co_await Engine::Wait::Seconds(kFirstWaitSeconds);
  float budget = kLobbyBudgetSeconds;
  while (budget > 0) {
    co_await Engine::Wait::EndOfFrame();
    if (Controller().InLobby()) {
      _wait = {};  // leaving the state must not stop the routine that is leaving it
      Controller().OpenComplete();
      co_return;
    }
    // Spent after the check: at 0.5 s a frame the lobby is tested eight times before 4 s run out.
    budget -= Engine::Time::DeltaTime();
  }
  Engine::Log::Warning("Rooms menu: no lobby in time; the menu closes");
  _wait = {};
  Controller().Close();
}

}  // namespace Game::Scripts::Menu::RoomsSelection::StateMachine::States
