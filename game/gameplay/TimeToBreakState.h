#pragma once
// TimeToBreakState: the scene-placed flow's ad break. Entering holds the camera; its start and
// end are class-wide events, so level objects that must hold still during the break can
// listen without a reference.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Game::Scripts::Windows {
class WindowsSystem;
}
namespace Game::Scripts::Cameras {
class FollowCameraBase;
}

namespace Game::Scripts::Level {

class TimeToBreakState {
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
