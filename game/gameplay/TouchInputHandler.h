#pragma once
// TouchInputHandler: follows one finger that went down off the UI (the on-screen controls
// take the others) and turns the camera by its movement.
#include "game/gameplay/IInputHandler.h"

namespace Game::Scripts::InputSystems {

class TouchInputHandler final : public IInputHandler {
 public:
  static constexpr int NoTouch = -1;

  explicit TouchInputHandler(float rotationSpeed) : _rotationSpeed(rotationSpeed) {}

  InputSystemType GetInputSystemType() override { return InputSystemType::Mobile; }
  float RotationSpeed() override { return _rotationSpeed; }
  bool IsDragging() override { return _dragging; }
  Engine::Vector2 GetInputDelta() override { return _delta; }
  void UpdateInput() override;
  void Disable() override;

  int FollowedTouch() const { return _touchId; }

 private:
  float _rotationSpeed;
  bool _dragging = false;
  int _touchId = NoTouch;
  Engine::Vector2 _delta{0, 0};
};

}  // namespace Game::Scripts::InputSystems
