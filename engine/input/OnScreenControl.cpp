/*
 * Turns a binding path into a layout and a control name once, at construction, and then queues
 * each value sent to that control on a virtual device. The device is looked up by name on every
 * send and created when absent, so widgets with the same layout share one.
 */
#include "engine/input/OnScreenControl.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"

namespace Engine {
namespace {

// The final return needs no check for "Gamepad", because the constructor lets only the three known
// layouts become valid.
InputDevice& VirtualDevice(InputSystem& input, const std::string& layout) {
  const std::string name = "OnScreen" + layout;
  if (InputDevice* device = input.FindDevice(name)) return *device;
  if (layout == "Keyboard") return input.AddDevice<Keyboard>(name);
  if (layout == "Mouse") return input.AddDevice<Mouse>(name);
  return input.AddDevice<Gamepad>(name);
}

}  // namespace

OnScreenControl::OnScreenControl(std::string_view controlPath) : _path(controlPath) {
  std::vector<InputControl*> unused;
  if (!InputSystem::Current().ResolveBinding(_path, unused)) return;
  // For "<Gamepad>/buttonSouth" the bracket is at index 8, so the layout is the 7 characters from
  // index 1 and the control starts at index 10, past the ">/".
  const std::size_t close = _path.find('>');
  const std::string layout = _path.substr(1, close - 1);
  for (const char* known : {"Keyboard", "Mouse", "Gamepad"})
    if (EqualsIgnoreCase(layout, known)) _layout = known;
  if (_layout.empty()) {
    Log::Error("Input: on-screen controls cannot feed a " + layout + " ('" + _path + "')");
    return;
  }
  _control = _path.substr(close + 2);
  _valid = true;
}

void OnScreenControl::SendValue(Vector2 value) {
  if (!_valid) return;
  InputSystem& input = InputSystem::Current();
  input.QueueControlValue(VirtualDevice(input, _layout), _control, value);
}

}  // namespace Engine
