/*
 * Turns the right stick into a drag state and a delta that hold until the next UpdateInput. The
 * constructor and UpdateInput both go through TrySetUp to get the stick's action. While there is
 * none, the stick counts as at rest.
 */
#include "game/gameplay/GamepadInputHandler.h"

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"

namespace Game::Scripts::InputSystems {

GamepadInputHandler::GamepadInputHandler(float rotationSpeed) : _rotationSpeed(rotationSpeed) { TrySetUp(); }

void GamepadInputHandler::TrySetUp() {
  // Noted before the early return, so a failed look also starts the wait for the next one.
  _lastAttempt = static_cast<float>(Engine::Time::GameTime());
  if (_rightStick || !Engine::InputSystem::Current().CurrentGamepad()) return;
  _rightStick = std::make_unique<Engine::InputAction>("RightStick", Engine::InputActionType::Value,
                                                      "<Gamepad>/rightStick");
  _rightStick->Enable();
}

void GamepadInputHandler::UpdateInput() {
  if (!_rightStick && Engine::Time::GameTime() - _lastAttempt >= RetrySeconds) TrySetUp();
  const Engine::Vector2 stick = _rightStick ? _rightStick->ReadValue<Engine::Vector2>() : Engine::Vector2{0, 0};
  _dragging = glm::length(stick) > DeadZone;
  _delta = _dragging ? stick : Engine::Vector2{0, 0};
}

void GamepadInputHandler::Disable() {
  if (_rightStick) _rightStick->Disable();
  _dragging = false;
  _delta = {0, 0};
}

}  // namespace Game::Scripts::InputSystems
