#pragma once
// OnScreenControl: feeds a control of a virtual device from an on-screen widget, so an
// on-screen button bound to "<Gamepad>/buttonSouth" presses exactly what a real gamepad's
// south button would, and actions bound to it need no extra binding. The virtual device
// ("OnScreenGamepad", ...) is attached on the first value sent and stays attached.
#include <string>
#include <string_view>

#include "engine/core/MathTypes.h"

namespace Engine {

class OnScreenControl {
 public:
  // False from IsValid(), with a logged error, for a path naming no control.
  explicit OnScreenControl(std::string_view controlPath);

  bool IsValid() const { return _valid; }
  const std::string& ControlPath() const { return _path; }
  // Queued for the next Input stage.
  void SendValue(Vector2 value);
  // An on-screen button: pressed while the pointer is down on it.
  void PointerDown() { SendValue({1.0f, 0.0f}); }
  void PointerUp() { SendValue({0.0f, 0.0f}); }

 private:
  std::string _path, _layout, _control;
  bool _valid = false;
};

}  // namespace Engine
