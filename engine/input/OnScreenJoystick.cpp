/*
 * Converts pointer positions into a stick value and a handle offset. A press stores the centre and
 * starts the drag, each drag recomputes both results from scratch, and a release zeroes them.
 */
#include "engine/input/OnScreenJoystick.h"

#include <algorithm>
#include <cmath>

namespace Engine {

OnScreenJoystick::OnScreenJoystick(OnScreenJoystickSettings settings) { SetSettings(settings); }

void OnScreenJoystick::SetSettings(OnScreenJoystickSettings settings) {
  // Non-finite values are replaced before clamping, since std::clamp would pass a NaN through. The
  // radius must stay above zero because Drag divides by it.
  settings.radius = std::isfinite(settings.radius) && settings.radius > 0.0f ? settings.radius : 1.0f;
  settings.handleRange = std::clamp(std::isfinite(settings.handleRange) ? settings.handleRange : 1.0f, 0.0f, 1.0f);
  settings.deadZone = std::clamp(std::isfinite(settings.deadZone) ? settings.deadZone : 0.0f, 0.0f, 1.0f);
  _settings = settings;
}

void OnScreenJoystick::PointerDown(Vector2 pointer, Vector2 centre) {
  _centre = centre;
  // Has to be set before the call to Drag, which ignores pointers while no drag is active.
  _dragging = true;
  Drag(pointer);
}

void OnScreenJoystick::Drag(Vector2 pointer) {
  if (!_dragging) return;
  Vector2 input = (pointer - _centre) / _settings.radius;
  // The locked axis is dropped before the length is taken, so sideways movement neither shrinks
  // the value nor helps it out of the dead zone.
  if (_settings.axes == JoystickAxes::Horizontal) input.y = 0.0f;
  if (_settings.axes == JoystickAxes::Vertical) input.x = 0.0f;
  const float length = std::sqrt(input.x * input.x + input.y * input.y);
  if (length > 1.0f) input /= length;
  _handle = input * _settings.radius * _settings.handleRange;
  _value = std::min(length, 1.0f) < _settings.deadZone ? Vector2{0.0f, 0.0f} : input;
}

void OnScreenJoystick::PointerUp() {
  _dragging = false;
  _value = _handle = {0.0f, 0.0f};
}

}  // namespace Engine
