#pragma once
// LevelEvents: class-wide events of a level built on the scene-placed flow, raised on the main
// thread by that flow when its character dies or its checkpoint is reset or skipped ahead.
// Hazards listen to them without a reference to the level.
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"

namespace Game::Scripts::Level {

class LevelEvents {
 public:
  static Engine::Event<>& OnCharacterDeath();
  static Engine::Event<>& OnCharacterChangeCheckpoint();
  static Engine::Event<>& OnCharacterChangeResetCheckpoint();
  static Engine::Event<>& OnCharacterChangeFastNextCheckpoint();

  static void InvokeCharacterDeath();
  static void InvokeCharacterChangeResetCheckpoint();
  static void InvokeCharacterChangeFastNextCheckpoint();
  // Runs the action when there is one.
  static void InvokeAction(const Engine::Delegate<void()>& action);
};

}  // namespace Game::Scripts::Level
