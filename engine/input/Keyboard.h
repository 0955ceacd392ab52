#pragma once
// Keyboard: one button control per key code, named in lower camel case ("space",
// "leftShift", "upArrow", "a"), with the aliases "enter" and "digit1".."digit9".
#include "engine/input/InputDevice.h"
#include "engine/input/KeyCode.h"

namespace Engine {

class Keyboard : public InputDevice {
 public:
  explicit Keyboard(std::string name = "Keyboard");
  // The keyboard in use; null when none is attached.
  static Keyboard* Current();

  InputControl& Key(KeyCode key) const { return *_keys[static_cast<int>(key)]; }
  bool AnyKeyIsPressed() const;

 private:
  InputControl* _keys[KeyCodeCount] = {};
};

}  // namespace Engine
