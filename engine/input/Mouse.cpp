/*
 * Creates the mouse's controls once and keeps pointers to them for the accessors. Each sample
 * clears the per-frame controls and leaves the buttons and position alone.
 */
#include "engine/input/Mouse.h"

#include "engine/input/InputSystem.h"

namespace Engine {

// The button order is the index that Button() takes: 0 left, 1 right, 2 middle.
Mouse::Mouse(std::string name) : InputDevice("Mouse", std::move(name)) {
  _buttons[0] = &AddControl("leftButton", ControlKind::Button);
  _buttons[1] = &AddControl("rightButton", ControlKind::Button);
  _buttons[2] = &AddControl("middleButton", ControlKind::Button);
  _position = &AddControl("position", ControlKind::Vector2);
  _delta = &AddStick("delta");
  _scroll = &AddStick("scroll");
}

Mouse* Mouse::Current() { return InputSystem::Current().CurrentMouse(); }

void Mouse::Sample() {
  InputDevice::Sample();
  _delta->Write(Vector2{0.0f, 0.0f});
  _scroll->Write(Vector2{0.0f, 0.0f});
}

}  // namespace Engine
