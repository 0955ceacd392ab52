#include "game/gameplay/PauseState.h"

#include "engine/core/ClassEvent.h"

namespace Game::Scripts::Level {

Engine::Event<>& PauseState::OnTimeToBreakStarted() { return Engine::ClassEvent<PauseState, struct StartedTag>(); }

Engine::Event<>& PauseState::OnTimeToBreakEnded() { return Engine::ClassEvent<PauseState, struct EndedTag>(); }

}  // namespace Game::Scripts::Level
