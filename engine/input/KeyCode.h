#pragma once
// KeyCode: the keys of the keyboard, by the names the game and scenario scripts use
// ("Space", "LeftShift", "A", "Alpha1", "UpArrow", "F12"). Names are stored and parsed, so
// the table in KeyCode.cpp is the one place they are spelled.
#include <string_view>

namespace Engine {

enum class KeyCode {
  None,
  Backspace, Tab, Return, Escape, Space, Delete, Insert, Home, End, PageUp, PageDown,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, LeftCommand, RightCommand,
  Minus, Equals, LeftBracket, RightBracket, Semicolon, Quote, Comma, Period, Slash, Backslash, BackQuote,
  Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9, KeypadEnter,
  Count  // not a key: the size of per-key tables
};

inline constexpr int KeyCodeCount = static_cast<int>(KeyCode::Count);

const char* KeyCodeName(KeyCode key);
// Exact names first, then a case-insensitive match ("space", "leftshift"); false for unknown text.
bool TryParseKeyCode(std::string_view name, KeyCode& out);

}  // namespace Engine
