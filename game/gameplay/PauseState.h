#pragma once
// PauseState: the scene-placed flow's pause. Entering holds the camera; leaving frees it and
// opens the gameplay window. Like the ad break it tells level objects of its start and end
// through class-wide events, so they can hold still without a reference to the level.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Game::Scripts::Windows {
class WindowsSystem;
}
namespace Game::Scripts::Cameras {
class FollowCameraBase;
}

namespace Game::Scripts::Level {

class PauseState {
 public:
  static Engine::Event<>& OnTimeToBreakStarted();
  static Engine::Event<>& OnTimeToBreakEnded();

  void Initialize(Windows::WindowsSystem* windowsSystem, Cameras::FollowCameraBase* followCamera);
  void Enter();
  void Exit();

 private:
  Engine::Ref<Windows::WindowsSystem> _windowsSystem;
  Engine::Ref<Cameras::FollowCameraBase> _followCamera;
};

}  // namespace Game::Scripts::Level
