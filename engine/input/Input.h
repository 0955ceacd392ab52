#pragma once
// Input: the polled input of the current runtime. Values change only at the Input stage,
// so they hold for the whole frame; "Down" and "Up" are true for exactly one frame.
// Positions are screen pixels with the origin at the bottom-left corner.
#include <string_view>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace Engine {

class Input {
 public:
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool AnyKey();      // a key or a mouse button held
  static bool AnyKeyDown();  // a key or a mouse button went down this frame

  // Buttons 0 left, 1 right, 2 middle. While touches simulate the mouse (the default),
  // the first finger also holds button 0 and moves the mouse position.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector3 MousePosition();     // z is 0
  static Vector2 MouseScrollDelta();  // this frame
  static bool MousePresent();
  static bool SimulateMouseWithTouches();
  static void SetSimulateMouseWithTouches(bool value);

  static bool TouchSupported();
  static int TouchCount();
  // A finger by index in the order they went down; a default touch, with a logged error,
  // for an index out of range.
  static Touch GetTouch(int index);
  static std::vector<Touch> Touches();

  // Named axes ("Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel",
  // "Fire1", "Jump", "Submit", "Cancel"): smoothed, and raw without smoothing. An unknown
  // name reads 0 and is logged once.
  static float GetAxis(std::string_view name);
  static float GetAxisRaw(std::string_view name);
  // True while a named axis (a "Jump"-like button axis) is pushed; its rising edge this frame.
  static bool GetButton(std::string_view name);
  static bool GetButtonDown(std::string_view name);

  // Text typed this frame (UTF-8).
  static const std::string& InputString();
};

}  // namespace Engine
