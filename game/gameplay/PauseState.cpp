/*
 * Brackets a pause with two class-wide events and switches camera control around them. Initialize
 * supplies the camera and the window system; without them Enter and Exit still raise the events
 * and skip the rest.
 */
#include "game/gameplay/PauseState.h"

#include "engine/core/ClassEvent.h"
#include "game/gameplay/FollowCameraBase.h"
#include "game/shell/Windows/GameplayWindow.h"
#include "game/shell/Windows/WindowsSystem.h"

namespace Game::Scripts::Level {

// The tag type keeps this event apart from the end event of the same class.
Engine::Event<>& PauseState::OnTimeToBreakStarted() { return Engine::ClassEvent<PauseState, struct StartedTag>(); }

Engine::Event<>& PauseState::OnTimeToBreakEnded() { return Engine::ClassEvent<PauseState, struct EndedTag>(); }

void PauseState::Initialize(Windows::WindowsSystem* windowsSystem, Cameras::FollowCameraBase* followCamera) {
  _windowsSystem = windowsSystem;
  _followCamera = followCamera;
}

void PauseState::Enter() {
  if (_followCamera) _followCamera->SetIsCanControl(false);
  OnTimeToBreakStarted().Invoke();
}

void PauseState::Exit() {
  // Listeners hear the end before camera control returns and the gameplay window opens.
  OnTimeToBreakEnded().Invoke();
  if (_followCamera) _followCamera->SetIsCanControl(true);
  if (_windowsSystem) _windowsSystem->OpenWindow<Windows::Implementations::GameplayWindow>();
}

}  // namespace Game::Scripts::Level
