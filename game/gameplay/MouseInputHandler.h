#pragma once
// MouseInputHandler: a drag with the left mouse button turns the camera, unless it started
// on a UI object; the delta is the mouse's movement axes.
#include "game/gameplay/IInputHandler.h"

namespace Game::Scripts::InputSystems {

class MouseInputHandler final : public IInputHandler {
 public:
  explicit MouseInputHandler(float rotationSpeed) : _rotationSpeed(rotationSpeed) {}

  InputSystemType GetInputSystemType() override { return InputSystemType::KeyboardMouse; }
  float RotationSpeed() override { return _rotationSpeed; }
  bool IsDragging() override { return _dragging; }
  Engine::Vector2 GetInputDelta() override;
  void UpdateInput() override;
  void Disable() override { _dragging = false; }

 private:
  float _rotationSpeed;
  bool _dragging = false;
};

}  // namespace Game::Scripts::InputSystems
