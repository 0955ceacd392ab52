#include "game/gameplay/Finish.h"

#include "engine/core/Runtime.h"

namespace Game::Scripts::Level {

namespace {

struct Events {
  Engine::Event<> OnCharacterFinish;
};

Events& Current() {
  static Events events;
  static const bool resets = [] {
    Engine::Runtime::AddResetHook([] { events.OnCharacterFinish.Clear(); });
    return true;
  }();
  (void)resets;
  return events;
}

}  // namespace

Engine::Event<>& Finish::OnCharacterFinish() { return Current().OnCharacterFinish; }

}  // namespace Game::Scripts::Level
