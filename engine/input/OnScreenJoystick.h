#pragma once
// OnScreenJoystick: the logic of an on-screen stick, free of any UI. A press inside the
// stick's area starts a drag; the pointer's offset from the stick's centre, divided by the
// radius, is the value, clamped to length 1 and read as zero inside the dead zone. The
// handle follows the pointer up to `handleRange` × radius from the centre. The UI component
// around it passes pointer positions in the same pixels as the centre and radius.
#include "engine/core/MathTypes.h"

namespace Engine {

enum class JoystickAxes { Both, Horizontal, Vertical };

struct OnScreenJoystickSettings {
  float radius = 100.0f;     // pixels: the offset that reads as full deflection
  float handleRange = 1.0f;  // the handle's reach as a fraction of the radius
  float deadZone = 0.0f;     // deflections below this length (0..1) read as zero
  JoystickAxes axes = JoystickAxes::Both;
};

class OnScreenJoystick {
 public:
  explicit OnScreenJoystick(OnScreenJoystickSettings settings = {});

  const OnScreenJoystickSettings& Settings() const { return _settings; }
  // Clamps the values into range: radius above zero, handle range and dead zone in 0..1.
  void SetSettings(OnScreenJoystickSettings settings);

  void PointerDown(Vector2 pointer, Vector2 centre);
  void Drag(Vector2 pointer);
  void PointerUp();

  bool IsDragging() const { return _dragging; }
  Vector2 Value() const { return _value; }  // each axis in -1..1
  float Horizontal() const { return _value.x; }
  float Vertical() const { return _value.y; }
  Vector2 HandleOffset() const { return _handle; }  // pixels from the centre

 private:
  OnScreenJoystickSettings _settings;
  Vector2 _centre{0.0f, 0.0f};
  Vector2 _value{0.0f, 0.0f};
  Vector2 _handle{0.0f, 0.0f};
  bool _dragging = false;
};

}  // namespace Engine
