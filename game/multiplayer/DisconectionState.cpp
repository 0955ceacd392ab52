/*
 * Entering asks for the disconnect and leaves the waiting to one coroutine, whose handle in _wait
 * lets Exit cancel it when the state is left early.
 */
#include "game/multiplayer/DisconectionState.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/multiplayer/RoomsMenuTexts.h"

namespace Game::Scripts::Menu::RoomsSelection::StateMachine::States {

void DisconectionState::Enter() {
  Engine::Log::Info("Enter Disconection State");
  Controller().Disconnect();
  Controller().ShowConnectionFade(RoomsMenuTexts::Disconnection());
  StopWait();
  _wait = _coroutineRunner.StartCoroutine(WaitForDisconnect());
}

void DisconectionState::Exit() {
  StopWait();
  Controller().HideConnectionFadde();
}

void DisconectionState::StopWait() {
  if (_wait) _coroutineRunner.StopCoroutine(_wait);
  _wait = {};
}

Engine::Routine DisconectionState::WaitForDisconnect() {
  co_await Engine::Wait::Seconds(kFirstWaitSeconds);
  float budget = kDisconnectBudgetSeconds;
  // A disconnect and a spent budget leave the loop alike, so the mode choice comes back even if
  // the client still reports itself connected after 90 s.
  while (Controller().IsConnected() && budget > 0) {
    budget -= Engine::Time::DeltaTime();
    co_await Engine::Wait::EndOfFrame();
  }
  _wait = {};  // leaving the state must not stop the routine that is leaving it
  Controller().ReturnToGameModeSelection();
}

}  // namespace Game::Scripts::Menu::RoomsSelection::StateMachine::States
