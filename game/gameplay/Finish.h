#pragma once
// Finish: the finish line of a level built on the scene-placed flow; reaching it is a class-wide
// event, so whatever chases the character can stop for good.
#include "engine/core/Event.h"

namespace Game::Scripts::Level {

class Finish {
 public:
  static Engine::Event<>& OnCharacterFinish();
};

}  // namespace Game::Scripts::Level
