#pragma once
// InputDevice: a keyboard, mouse, touchscreen or gamepad as a named set of controls. The
// input system owns every device; code asks for the current one each frame
// (Keyboard::Current()) rather than keeping a pointer, since a gamepad can be unplugged.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputControl.h"

namespace Engine {

class InputDevice {
 public:
  InputDevice(std::string layout, std::string name);
  virtual ~InputDevice() = default;
  InputDevice(const InputDevice&) = delete;
  InputDevice& operator=(const InputDevice&) = delete;

  const std::string& Layout() const { return _layout; }  // "Keyboard", "Mouse", "Touchscreen", "Gamepad"
  const std::string& Name() const { return _name; }
  int DeviceId() const { return _deviceId; }
  void SetDeviceId(int id) { _deviceId = id; }

  // A control by its path inside the device ("space", "leftStick/x"), case-insensitive.
  InputControl* FindControl(std::string_view path) const;
  const std::vector<std::unique_ptr<InputControl>>& Controls() const { return _controls; }

  // Start of a frame: every control's value becomes its previous value.
  virtual void Sample();

 protected:
  InputControl& AddControl(std::string name, ControlKind kind, InputControl* parent = nullptr,
                           ControlPart part = ControlPart::Whole);
  // A 2D control with the derived children x, y, up, down, left and right.
  InputControl& AddStick(std::string name);
  // A 2D control composed of four buttons up, down, left and right.
  InputControl& AddDpad(std::string name);
  // Another name for an existing control ("enter" for "return").
  void AddAlias(std::string alias, InputControl& control);

 private:
  std::string _layout, _name;
  int _deviceId = 0;
  std::vector<std::unique_ptr<InputControl>> _controls;
  std::vector<std::pair<std::string, InputControl*>> _aliases;
};

bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace Engine
