/*
 * Builds a gamepad's controls once, in the constructor, and keeps pointers to those that have
 * accessors, so reading them needs no lookup by name. The pointers rely on the device keeping its
 * controls at fixed addresses. Current and All ask the current runtime's InputSystem.
 */
#include "engine/input/Gamepad.h"

#include "engine/input/InputSystem.h"

namespace Engine {

Gamepad::Gamepad(std::string name) : InputDevice("Gamepad", std::move(name)) {
  _leftStick = &AddStick("leftStick");
  _rightStick = &AddStick("rightStick");
  _leftTrigger = &AddControl("leftTrigger", ControlKind::Axis);
  _rightTrigger = &AddControl("rightTrigger", ControlKind::Axis);
  _south = &AddControl("buttonSouth", ControlKind::Button);
  _north = &AddControl("buttonNorth", ControlKind::Button);
  _east = &AddControl("buttonEast", ControlKind::Button);
  _west = &AddControl("buttonWest", ControlKind::Button);
  _leftShoulder = &AddControl("leftShoulder", ControlKind::Button);
  _rightShoulder = &AddControl("rightShoulder", ControlKind::Button);
  _start = &AddControl("start", ControlKind::Button);
  _select = &AddControl("select", ControlKind::Button);
  // The stick presses have no accessor in this class, so no pointer is kept.
  AddControl("leftStickPress", ControlKind::Button);
  AddControl("rightStickPress", ControlKind::Button);
  _dpad = &AddDpad("dpad");
}

Gamepad* Gamepad::Current() { return InputSystem::Current().CurrentGamepad(); }
std::vector<Gamepad*> Gamepad::All() { return InputSystem::Current().Gamepads(); }

}  // namespace Engine
