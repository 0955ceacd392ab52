/*
 * Gives a level's hazards and its flow a shared place to meet: listeners subscribe through the
 * accessors, and the flow raises the same events through the Invoke helpers.
 */
#include "game/gameplay/LevelEvents.h"

#include "engine/core/ClassEvent.h"

namespace Game::Scripts::Level {

// The tag type picks out the event, so each accessor needs a tag of its own; two accessors sharing
// one would return the same event.
Engine::Event<>& LevelEvents::OnCharacterDeath() { return Engine::ClassEvent<LevelEvents, struct DeathTag>(); }

Engine::Event<>& LevelEvents::OnCharacterChangeCheckpoint() {
  return Engine::ClassEvent<LevelEvents, struct ChangeCheckpointTag>();
}

Engine::Event<>& LevelEvents::OnCharacterChangeResetCheckpoint() {
  return Engine::ClassEvent<LevelEvents, struct ResetCheckpointTag>();
}

Engine::Event<>& LevelEvents::OnCharacterChangeFastNextCheckpoint() {
  return Engine::ClassEvent<LevelEvents, struct FastNextCheckpointTag>();
}

void LevelEvents::InvokeCharacterDeath() { OnCharacterDeath().Invoke(); }

void LevelEvents::InvokeCharacterChangeResetCheckpoint() { OnCharacterChangeResetCheckpoint().Invoke(); }

void LevelEvents::InvokeCharacterChangeFastNextCheckpoint() { OnCharacterChangeFastNextCheckpoint().Invoke(); }

void LevelEvents::InvokeAction(const Engine::Delegate<void()>& action) {
  if (action) action();
}

}  // namespace Game::Scripts::Level
