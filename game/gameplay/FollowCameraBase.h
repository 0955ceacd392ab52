#pragma once
// FollowCameraBase: the camera of a scene-placed level as the level's states see it: they
// take the player's control of it away during pauses, ad breaks and game over, and put it
// back behind the character after a respawn.
#include "engine/core/Component.h"

namespace Game::Scripts::Cameras {

class FollowCameraBase : public Engine::Behaviour {
 public:
  bool IsCanControl() const { return _isCanControl; }
  void SetIsCanControl(bool canControl) { _isCanControl = canControl; }
  virtual void ResetCamera() = 0;

  static const bool registered;

 private:
  bool _isCanControl = true;
};

}  // namespace Game::Scripts::Cameras
