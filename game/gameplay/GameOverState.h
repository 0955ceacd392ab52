#pragma once
// GameOverState: the scene-placed flow's game over. Entering hides the character and holds
// the camera and sprint, then opens the game-over window a second of real time later, so the
// death is seen even while the game is paused. Resume brings the character back at the current
// checkpoint; skip, after a rewarded ad, at the next one. Leaving opens the gameplay window.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"

namespace Game::Scripts::Level {
class Character;
}
namespace Game::Scripts::Windows {
class WindowsSystem;
}
namespace Game::Scripts::CheckpointSystem {
class CheckpointsSystem;
}
namespace Game::Scripts::InputSystems {
class UiInputSystem;
}
namespace Game::Scripts::Cameras {
class FollowCameraBase;
}
namespace Starter {
class MainStarter;
}

namespace Game::Scripts::Level {

class GameOverState : public Engine::Behaviour {
 public:
  static constexpr int kOpenDelayMilliseconds = 1000;  // of real time

  void Initialize(Character* character, Windows::WindowsSystem* windowsSystem,
                  CheckpointSystem::CheckpointsSystem* checkpointsSystem, Cameras::FollowCameraBase* followCamera,
                  InputSystems::UiInputSystem* uiInputSystem, Starter::MainStarter* animateLevelObjectsStarter);

  void Enter();
  void Exit();
  void ResumeLevel();
  void SkipLevel();
  bool IsEntered() const { return _entered; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  Engine::Task<> OpenWindowLater(unsigned entry);
  void Skip();
  void RespawnAtCheckpoint();

  Engine::Ref<Character> _character;
  Engine::Ref<Windows::WindowsSystem> _windowsSystem;
  Engine::Ref<CheckpointSystem::CheckpointsSystem> _checkpointsSystem;
  Engine::Ref<Cameras::FollowCameraBase> _followCamera;
  Engine::Ref<InputSystems::UiInputSystem> _uiInputSystem;
  Engine::Ref<Starter::MainStarter> animateLevelObjectsStarter;
  bool _entered = false;
  unsigned _entry = 0;  // counts entries, so a window still due from an earlier death stays shut
};

}  // namespace Game::Scripts::Level
