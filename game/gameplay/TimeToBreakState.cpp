#include "game/gameplay/TimeToBreakState.h"

#include "engine/core/ClassEvent.h"

namespace Game::Scripts::Level {

Engine::Event<>& TimeToBreakState::OnTimeToBreakStarted() {
  return Engine::ClassEvent<TimeToBreakState, struct StartedTag>();
}

Engine::Event<>& TimeToBreakState::OnTimeToBreakEnded() {
  return Engine::ClassEvent<TimeToBreakState, struct EndedTag>();
}

}  // namespace Game::Scripts::Level
