#include "game/gameplay/LevelEvents.h"

#include "engine/core/Runtime.h"

namespace Game::Scripts::Level {

namespace {

struct Events {
  Engine::Event<> OnCharacterDeath;
  Engine::Event<> OnCharacterChangeResetCheckpoint;
  Engine::Event<> OnCharacterChangeFastNextCheckpoint;
};

Events& Current() {
  static Events events;
  static const bool resets = [] {
    Engine::Runtime::AddResetHook([] {
      events.OnCharacterDeath.Clear();
      events.OnCharacterChangeResetCheckpoint.Clear();
      events.OnCharacterChangeFastNextCheckpoint.Clear();
    });
    return true;
  }();
  (void)resets;
  return events;
}

}  // namespace

Engine::Event<>& LevelEvents::OnCharacterDeath() { return Current().OnCharacterDeath; }

Engine::Event<>& LevelEvents::OnCharacterChangeResetCheckpoint() { return Current().OnCharacterChangeResetCheckpoint; }

Engine::Event<>& LevelEvents::OnCharacterChangeFastNextCheckpoint() {
  return Current().OnCharacterChangeFastNextCheckpoint;
}

}  // namespace Game::Scripts::Level
