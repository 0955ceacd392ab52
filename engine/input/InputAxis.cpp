/*
 * Turns keys, a mouse button, mouse movement or a gamepad control into one axis value per frame.
 * `Update` either takes the mouse reading alone or smooths the key state and lets the gamepad
 * compete with it. It keeps a smoothed and a raw result, plus the last raw one for the press edge,
 * so it must run once per frame.
 */
#include "engine/input/InputAxis.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"

namespace Engine {
namespace {

// Compares sizes but returns the signed value: -0.8 beats 0.5. On a tie `a` wins, which here is
// the key side.
float Furthest(float a, float b) { return std::fabs(b) > std::fabs(a) ? b : a; }

}  // namespace

float InputAxis::KeyTarget(const InputSystem& input) const {
  auto held = [&](KeyCode key) { return key != KeyCode::None && input.KeyHeld(key); };
  float target = 0.0f;
  if (held(_settings.positiveKey) || held(_settings.altPositiveKey) ||
      (_settings.positiveMouseButton >= 0 && input.LegacyMouseButton(_settings.positiveMouseButton)))
    target += 1.0f;
  if (held(_settings.negativeKey) || held(_settings.altNegativeKey)) target -= 1.0f;
  return target;
}

float InputAxis::MouseValue(const InputSystem& input) const {
  const Mouse* mouse = input.CurrentMouse();
  if (!mouse || _settings.mouseAxis == MouseAxis::None) return 0.0f;
  switch (_settings.mouseAxis) {
    case MouseAxis::X: return mouse->Delta().ReadVector2().x * _settings.sensitivity;
    case MouseAxis::Y: return mouse->Delta().ReadVector2().y * _settings.sensitivity;
    case MouseAxis::ScrollWheel: return mouse->Scroll().ReadVector2().y * _settings.sensitivity;
    case MouseAxis::None: break;
  }
  return 0.0f;
}

float InputAxis::GamepadValue(const InputSystem& input) const {
  const Gamepad* gamepad = input.CurrentGamepad();
  if (!gamepad || _settings.gamepadControl.empty()) return 0.0f;
  const InputControl* control = gamepad->FindControl(_settings.gamepadControl);
  if (!control) return 0.0f;
  const float v = control->ReadValue();
  // Values outside the dead zone are not rescaled: with 0.19, a push of 0.18 reads 0 and 0.2 reads
  // 0.2.
  return std::fabs(v) < _settings.gamepadDeadZone ? 0.0f : v;
}

void InputAxis::Update(const InputSystem& input, float deltaTime) {
  _rawBefore = _raw;
  if (_settings.mouseAxis != MouseAxis::None) {
    _value = _raw = MouseValue(input);
    return;
  }
  const float target = KeyTarget(input);
  if (target != 0.0f) {
    // With sensitivity 3 and a 0.1 s frame, going from 0.6 towards -1 gives -0.3 with snap and 0.3
    // without.
    if (_settings.snap && _keyValue != 0.0f && Mathf::Sign(_keyValue) != Mathf::Sign(target)) _keyValue = 0.0f;
    _keyValue = Mathf::MoveTowards(_keyValue, target, _settings.sensitivity * deltaTime);
  } else {
    _keyValue = Mathf::MoveTowards(_keyValue, 0.0f, _settings.gravity * deltaTime);
  }
  // The cut applies to the reported value only; `_keyValue` keeps its small steps, or a slow ramp
  // could never leave zero.
  const float key = std::fabs(_keyValue) < _settings.dead ? 0.0f : _keyValue;
  const float pad = GamepadValue(input);
  _value = Furthest(key, pad);
  _raw = Furthest(target, pad);
}

}  // namespace Engine
