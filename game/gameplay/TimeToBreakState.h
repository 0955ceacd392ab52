#pragma once
// TimeToBreakState: the scene-placed flow's ad break; its start and end are class-wide events,
// so level objects that must hold still during the break can listen without a reference.
#include "engine/core/Event.h"

namespace Game::Scripts::Level {

class TimeToBreakState {
 public:
  static Engine::Event<>& OnTimeToBreakStarted();
  static Engine::Event<>& OnTimeToBreakEnded();
};

}  // namespace Game::Scripts::Level
