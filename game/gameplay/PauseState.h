#pragma once
// PauseState: the scene-placed flow's pause; like the ad break it tells level objects of its start
// and end through class-wide events.
#include "engine/core/Event.h"

namespace Game::Scripts::Level {

class PauseState {
 public:
  static Engine::Event<>& OnTimeToBreakStarted();
  static Engine::Event<>& OnTimeToBreakEnded();
};

}  // namespace Game::Scripts::Level
