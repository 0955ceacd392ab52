#include "game/gameplay/TimeToBreakState.h"

#include "engine/core/ClassEvent.h"
#include "game/gameplay/FollowCameraBase.h"
#include "game/shell/Windows/WindowsSystem.h"

namespace Game::Scripts::Level {

Engine::Event<>& TimeToBreakState::OnTimeToBreakStarted() {
  return Engine::ClassEvent<TimeToBreakState, struct StartedTag>();
}

Engine::Event<>& TimeToBreakState::OnTimeToBreakEnded() {
  return Engine::ClassEvent<TimeToBreakState, struct EndedTag>();
}

// The switcher reaches the break's window through its own list; this state only needs the
// camera, and keeps the switcher for callers that ask it.
void TimeToBreakState::Initialize(Windows::WindowsSystem* windowsSystem, Cameras::FollowCameraBase* followCamera) {
  _windowsSystem = windowsSystem;
  _followCamera = followCamera;
}

void TimeToBreakState::Enter() {
  if (_followCamera) _followCamera->SetIsCanControl(false);
  OnTimeToBreakStarted().Invoke();
}

void TimeToBreakState::Exit() {
  if (_followCamera) _followCamera->SetIsCanControl(true);
  OnTimeToBreakEnded().Invoke();
}

}  // namespace Game::Scripts::Level
