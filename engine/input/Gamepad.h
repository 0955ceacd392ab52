#pragma once
// Gamepad: sticks "leftStick" and "rightStick" (-1..1, each with x / y / up / down / left /
// right), triggers "leftTrigger" and "rightTrigger" (0..1), face buttons "buttonSouth",
// "buttonNorth", "buttonEast", "buttonWest", "leftShoulder", "rightShoulder", "start",
// "select", stick presses and the "dpad" (its buttons "dpad/up" ...).
#include <vector>

#include "engine/input/InputDevice.h"

namespace Engine {

class Gamepad : public InputDevice {
 public:
  explicit Gamepad(std::string name = "Gamepad");
  // The gamepad used last (or connected last); null when none is connected.
  static Gamepad* Current();
  static std::vector<Gamepad*> All();

  InputControl& LeftStick() const { return *_leftStick; }
  InputControl& RightStick() const { return *_rightStick; }
  InputControl& LeftTrigger() const { return *_leftTrigger; }
  InputControl& RightTrigger() const { return *_rightTrigger; }
  InputControl& ButtonSouth() const { return *_south; }
  InputControl& ButtonNorth() const { return *_north; }
  InputControl& ButtonEast() const { return *_east; }
  InputControl& ButtonWest() const { return *_west; }
  InputControl& LeftShoulder() const { return *_leftShoulder; }
  InputControl& RightShoulder() const { return *_rightShoulder; }
  InputControl& Dpad() const { return *_dpad; }
  InputControl& StartButton() const { return *_start; }
  InputControl& SelectButton() const { return *_select; }

 private:
  InputControl *_leftStick, *_rightStick, *_leftTrigger, *_rightTrigger;
  InputControl *_south, *_north, *_east, *_west, *_leftShoulder, *_rightShoulder;
  InputControl *_dpad, *_start, *_select;
};

}  // namespace Engine
