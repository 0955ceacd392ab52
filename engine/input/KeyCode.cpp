/*
 * Translates between KeyCode values and their spelled names in both directions through one table
 * indexed by the key's number. Name lookup is a bounds-checked index. Parsing is a linear search,
 * run once for an exact match and, if that finds nothing, once more ignoring case.
 */
#include "engine/input/KeyCode.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Engine {
namespace {

// The position in this table is the enum value, so the order must match KeyCode exactly. A key
// added to the enum needs its name inserted at the same place: std::array accepts too few
// initialisers and would leave null pointers at the end.
constexpr std::array<const char*, KeyCodeCount> names = {
    "None",      "Backspace",   "Tab",         "Return",
    "Escape",    "Space",       "Delete",      "Insert",
    "Home",      "End",         "PageUp",      "PageDown",
    "UpArrow",   "DownArrow",   "LeftArrow",   "RightArrow",
    "Alpha0",    "Alpha1",      "Alpha2",      "Alpha3",
    "Alpha4",    "Alpha5",      "Alpha6",      "Alpha7",
    "Alpha8",    "Alpha9",      "A",           "B",
    "C",         "D",           "E",           "F",
    "G",         "H",           "I",           "J",
    "K",         "L",           "M",           "N",
    "O",         "P",           "Q",           "R",
    "S",         "T",           "U",           "V",
    "W",         "X",           "Y",           "Z",
    "F1",        "F2",          "F3",          "F4",
    "F5",        "F6",          "F7",          "F8",
    "F9",        "F10",         "F11",         "F12",
    "LeftShift", "RightShift",  "LeftControl", "RightControl",
    "LeftAlt",   "RightAlt",    "LeftCommand", "RightCommand",
    "Minus",     "Equals",      "LeftBracket", "RightBracket",
    "Semicolon", "Quote",       "Comma",       "Period",
    "Slash",     "Backslash",   "BackQuote",   "Keypad0",
    "Keypad1",   "Keypad2",     "Keypad3",     "Keypad4",
    "Keypad5",   "Keypad6",     "Keypad7",     "Keypad8",
    "Keypad9",   "KeypadEnter",
};

// The casts to unsigned char are required because std::tolower is undefined for negative char
// values, which bytes outside ASCII can be.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

// Values outside the table, KeyCode::Count included, give "None" instead of reading past the
// array.
const char* KeyCodeName(KeyCode key) {
  const int index = static_cast<int>(key);
  return index >= 0 && index < KeyCodeCount ? names[index] : "None";
}

// On failure out keeps the value the caller gave it.
bool TryParseKeyCode(std::string_view name, KeyCode& out) {
  for (int i = 0; i < KeyCodeCount; ++i)
    if (name == names[i]) return out = static_cast<KeyCode>(i), true;
  for (int i = 0; i < KeyCodeCount; ++i)
    if (EqualsIgnoreCase(name, names[i])) return out = static_cast<KeyCode>(i), true;
  return false;
}

}  // namespace Engine
