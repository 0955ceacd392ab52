/*
 * Builds a device's set of controls and finds them again by path or alias. The add methods create
 * each control under its parent's path and wire sticks and d-pads in opposite ways: a stick holds
 * the state for its children, while a d-pad takes it from its buttons. The device owns the
 * controls; aliases and parent links are plain pointers into that set.
 */
#include "engine/input/InputDevice.h"

#include <algorithm>
#include <cctype>

namespace Engine {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // The size check must come first, because `std::equal` reads `b` for the full length of `a`. The
  // casts matter as `std::tolower` is undefined for negative values.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

InputDevice::InputDevice(std::string layout, std::string name) : _layout(std::move(layout)), _name(std::move(name)) {}

InputControl* InputDevice::FindControl(std::string_view path) const {
  // Real paths are searched before aliases, so an alias cannot hide a control with the same path.
  for (const auto& control : _controls)
    if (EqualsIgnoreCase(control->Path(), path)) return control.get();
  for (const auto& [alias, control] : _aliases)
    if (EqualsIgnoreCase(alias, path)) return control;
  return nullptr;
}

void InputDevice::Sample() {
  for (auto& control : _controls) control->Sample();
}

InputControl& InputDevice::AddControl(std::string name, ControlKind kind, InputControl* parent, ControlPart part) {
  // The path has to be built before `name` is moved from; "x" under "leftStick" becomes
  // "leftStick/x".
  std::string path = parent ? parent->Path() + "/" + name : name;
  _controls.push_back(std::make_unique<InputControl>(std::move(name), std::move(path), kind, parent, part));
  // The reference stays valid as the vector grows, since only the owning pointers move.
  return *_controls.back();
}

InputControl& InputDevice::AddStick(std::string name) {
  InputControl& stick = AddControl(std::move(name), ControlKind::Vector2);
  AddControl("x", ControlKind::Axis, &stick, ControlPart::X);
  AddControl("y", ControlKind::Axis, &stick, ControlPart::Y);
  AddControl("up", ControlKind::Button, &stick, ControlPart::Up);
  AddControl("down", ControlKind::Button, &stick, ControlPart::Down);
  AddControl("left", ControlKind::Button, &stick, ControlPart::Left);
  AddControl("right", ControlKind::Button, &stick, ControlPart::Right);
  return stick;
}

InputControl& InputDevice::AddDpad(std::string name) {
  InputControl& dpad = AddControl(std::move(name), ControlKind::Vector2);
  InputControl& up = AddControl("up", ControlKind::Button, &dpad, ControlPart::Up);
  InputControl& down = AddControl("down", ControlKind::Button, &dpad, ControlPart::Down);
  InputControl& left = AddControl("left", ControlKind::Button, &dpad, ControlPart::Left);
  InputControl& right = AddControl("right", ControlKind::Button, &dpad, ControlPart::Right);
  // Comes last because it needs all four buttons; from here on they hold the state.
  dpad.AttachComposedParts(&up, &down, &left, &right);
  return dpad;
}

void InputDevice::AddAlias(std::string alias, InputControl& control) {
  _aliases.emplace_back(std::move(alias), &control);
}

}  // namespace Engine
