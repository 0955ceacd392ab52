#pragma once
// InputAxis: a named axis of the polled input ("Horizontal", "Mouse X"). A key axis moves
// towards its target at `sensitivity` units per second and falls back to zero at `gravity`;
// with `snap` it jumps to zero first when the opposite key takes over. Mouse axes are this
// frame's movement times `sensitivity`, unsmoothed. A gamepad part reads a control of the
// current gamepad with a dead zone. The axis reports the part pushed furthest.
#include <string>

#include "engine/input/KeyCode.h"

namespace Engine {

class InputSystem;

enum class MouseAxis { None, X, Y, ScrollWheel };

struct InputAxisSettings {
  std::string name{};
  KeyCode negativeKey = KeyCode::None, positiveKey = KeyCode::None;
  KeyCode altNegativeKey = KeyCode::None, altPositiveKey = KeyCode::None;
  int positiveMouseButton = -1;  // a mouse button that also pushes the axis to +1 ("Fire1")
  float gravity = 3.0f;          // units per second back to rest
  float sensitivity = 3.0f;      // keys: units per second towards the target; mouse: scale of pixels
  float dead = 0.001f;           // keys: values closer to zero read as zero
  bool snap = true;
  MouseAxis mouseAxis = MouseAxis::None;
  std::string gamepadControl{};  // a control path of the gamepad ("leftStick/x"); empty: none
  float gamepadDeadZone = 0.19f;
};

class InputAxis {
 public:
  explicit InputAxis(InputAxisSettings settings) : _settings(std::move(settings)) {}

  const InputAxisSettings& Settings() const { return _settings; }
  float Value() const { return _value; }
  float RawValue() const { return _raw; }
  bool WentDown() const { return _raw != 0.0f && _rawBefore == 0.0f; }

  void Update(const InputSystem& input, float deltaTime);
  // Back to rest at once, without smoothing or an edge.
  void Reset() { _keyValue = _value = _raw = _rawBefore = 0.0f; }

 private:
  float KeyTarget(const InputSystem& input) const;
  float MouseValue(const InputSystem& input) const;
  float GamepadValue(const InputSystem& input) const;

  InputAxisSettings _settings;
  float _keyValue = 0.0f;
  float _value = 0.0f;
  float _raw = 0.0f;
  float _rawBefore = 0.0f;
};

}  // namespace Engine
