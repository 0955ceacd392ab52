#pragma once
// LevelEvents: class-wide events of a level built on the scene-placed flow, raised on the main
// thread by that flow when its character dies or its checkpoint is reset or skipped ahead.
#include "engine/core/Event.h"

namespace Game::Scripts::Level {

class LevelEvents {
 public:
  static Engine::Event<>& OnCharacterDeath();
  static Engine::Event<>& OnCharacterChangeResetCheckpoint();
  static Engine::Event<>& OnCharacterChangeFastNextCheckpoint();
};

}  // namespace Game::Scripts::Level
