#include "game/gameplay/PauseState.h"

#include "engine/core/Runtime.h"

namespace Game::Scripts::Level {

namespace {

struct Events {
  Engine::Event<> OnTimeToBreakStarted;
  Engine::Event<> OnTimeToBreakEnded;
};

Events& Current() {
  static Events events;
  static const bool resets = [] {
    Engine::Runtime::AddResetHook([] {
      events.OnTimeToBreakStarted.Clear();
      events.OnTimeToBreakEnded.Clear();
    });
    return true;
  }();
  (void)resets;
  return events;
}

}  // namespace

Engine::Event<>& PauseState::OnTimeToBreakStarted() { return Current().OnTimeToBreakStarted; }

Engine::Event<>& PauseState::OnTimeToBreakEnded() { return Current().OnTimeToBreakEnded; }

}  // namespace Game::Scripts::Level
