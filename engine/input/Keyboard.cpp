/*
 * Builds a keyboard device by deriving one button control from each key code's name, then adding a
 * few alternative names for the same controls. The control pointers are kept in an array indexed
 * by key code, which is what key lookup and the any-key scan read.
 */
#include "engine/input/Keyboard.h"

#include <cctype>

#include "engine/input/InputSystem.h"

namespace Engine {
namespace {

// Lowers the first letter only: "LeftShift" becomes "leftShift" and "A" becomes "a".
std::string LowerCamel(const char* name) {
  std::string s = name;
  if (!s.empty()) s[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(s[0])));
  return s;
}

}  // namespace

Keyboard::Keyboard(std::string name) : InputDevice("Keyboard", std::move(name)) {
  for (int i = 1; i < KeyCodeCount; ++i)
    _keys[i] = &AddControl(LowerCamel(KeyCodeName(static_cast<KeyCode>(i))), ControlKind::Button);
  // Key code None has a control nobody writes, so Key(KeyCode::None) is always released.
  _keys[0] = &AddControl("none", ControlKind::Button);
  AddAlias("enter", Key(KeyCode::Return));
  AddAlias("leftCtrl", Key(KeyCode::LeftControl));
  AddAlias("rightCtrl", Key(KeyCode::RightControl));
  AddAlias("backquote", Key(KeyCode::BackQuote));
  // Relies on Alpha0 to Alpha9 and Keypad0 to Keypad9 being consecutive in the enum: d = 3 gives
  // Alpha0 + 3, which is Alpha3, under the alias "digit3".
  for (int d = 0; d <= 9; ++d) {
    AddAlias("digit" + std::to_string(d), Key(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + d)));
    AddAlias("numpad" + std::to_string(d), Key(static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad0) + d)));
  }
}

Keyboard* Keyboard::Current() { return InputSystem::Current().CurrentKeyboard(); }

bool Keyboard::AnyKeyIsPressed() const {
  for (int i = 1; i < KeyCodeCount; ++i)
    if (_keys[i]->IsPressed()) return true;
  return false;
}

}  // namespace Engine
