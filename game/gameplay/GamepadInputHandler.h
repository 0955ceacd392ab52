#pragma once
// GamepadInputHandler: the right stick turns the camera once it leaves a dead zone of 0.2.
// Its action is made once a gamepad is present (at construction, then every 5 s of game
// time while there is none).
#include <memory>

#include "engine/input/InputAction.h"
#include "game/gameplay/IInputHandler.h"

namespace Game::Scripts::InputSystems {

class GamepadInputHandler final : public IInputHandler {
 public:
  static constexpr float DeadZone = 0.2f;
  static constexpr float RetrySeconds = 5.0f;

  explicit GamepadInputHandler(float rotationSpeed);

  InputSystemType GetInputSystemType() override { return InputSystemType::Gamepad; }
  float RotationSpeed() override { return _rotationSpeed; }
  bool IsDragging() override { return _dragging; }
  Engine::Vector2 GetInputDelta() override { return _delta; }
  void UpdateInput() override;
  void Disable() override;

 private:
  void TrySetUp();

  float _rotationSpeed;
  std::unique_ptr<Engine::InputAction> _rightStick;
  float _lastAttempt = 0;
  bool _dragging = false;
  Engine::Vector2 _delta{0, 0};
};

}  // namespace Game::Scripts::InputSystems
