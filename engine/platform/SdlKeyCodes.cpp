/*
 * Translates SDL key codes into the engine's key codes through a hash table. The table joins a
 * hand-written list of single keys with loops for letters, digits, function keys and the keypad.
 * It is built on the first lookup and only read after that.
 */
#include "engine/platform/SdlKeyCodes.h"

#include <unordered_map>

namespace Engine::Platform {
namespace {

std::unordered_map<SDL_Keycode, KeyCode> BuildTable() {
  std::unordered_map<SDL_Keycode, KeyCode> table = {
      {SDLK_BACKSPACE, KeyCode::Backspace},
      {SDLK_TAB, KeyCode::Tab},
      {SDLK_RETURN, KeyCode::Return},
      {SDLK_ESCAPE, KeyCode::Escape},
      {SDLK_SPACE, KeyCode::Space},
      {SDLK_DELETE, KeyCode::Delete},
      {SDLK_INSERT, KeyCode::Insert},
      {SDLK_HOME, KeyCode::Home},
      {SDLK_END, KeyCode::End},
      {SDLK_PAGEUP, KeyCode::PageUp},
      {SDLK_PAGEDOWN, KeyCode::PageDown},
      {SDLK_UP, KeyCode::UpArrow},
      {SDLK_DOWN, KeyCode::DownArrow},
      {SDLK_LEFT, KeyCode::LeftArrow},
      {SDLK_RIGHT, KeyCode::RightArrow},
      {SDLK_LSHIFT, KeyCode::LeftShift},
      {SDLK_RSHIFT, KeyCode::RightShift},
      {SDLK_LCTRL, KeyCode::LeftControl},
      {SDLK_RCTRL, KeyCode::RightControl},
      {SDLK_LALT, KeyCode::LeftAlt},
      {SDLK_RALT, KeyCode::RightAlt},
      {SDLK_LGUI, KeyCode::LeftCommand},
      {SDLK_RGUI, KeyCode::RightCommand},
      {SDLK_MINUS, KeyCode::Minus},
      {SDLK_EQUALS, KeyCode::Equals},
      {SDLK_LEFTBRACKET, KeyCode::LeftBracket},
      {SDLK_RIGHTBRACKET, KeyCode::RightBracket},
      {SDLK_SEMICOLON, KeyCode::Semicolon},
      {SDLK_QUOTE, KeyCode::Quote},
      {SDLK_COMMA, KeyCode::Comma},
      {SDLK_PERIOD, KeyCode::Period},
      {SDLK_SLASH, KeyCode::Slash},
      {SDLK_BACKSLASH, KeyCode::Backslash},
      {SDLK_BACKQUOTE, KeyCode::BackQuote},
      {SDLK_KP_ENTER, KeyCode::KeypadEnter},
  };
  // The runs below are contiguous in both enumerations.
  for (int i = 0; i < 26; ++i) table[SDLK_a + i] = static_cast<KeyCode>(static_cast<int>(KeyCode::A) + i);
  // SDL's digit codes are the characters themselves, so SDLK_0 + 9 is '9' and lands on Alpha9.
  for (int i = 0; i < 10; ++i) table[SDLK_0 + i] = static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + i);
  // Twelve is the limit because SDL's code for F13 does not follow F12's; a longer loop would map
  // unrelated keys.
  for (int i = 0; i < 12; ++i) table[SDLK_F1 + i] = static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + i);
  // SDL numbers the keypad 1..9 then 0.
  table[SDLK_KP_0] = KeyCode::Keypad0;
  // Starts at 1, so i = 8 pairs SDLK_KP_9 with Keypad9. Counting from SDLK_KP_0 would run past the
  // keypad digits, as that code comes after 9.
  for (int i = 0; i < 9; ++i) table[SDLK_KP_1 + i] = static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + i);
  return table;
}

}  // namespace

KeyCode KeyCodeFromSdl(SDL_Keycode key) {
  // A function-local static is initialised once, even if several threads make the first call
  // together.
  static const std::unordered_map<SDL_Keycode, KeyCode> table = BuildTable();
  auto it = table.find(key);
  return it == table.end() ? KeyCode::None : it->second;
}

}  // namespace Engine::Platform
