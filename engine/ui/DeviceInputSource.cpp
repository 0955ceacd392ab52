/*
 * Turns the state of touchscreen, mouse and keyboard into one frame's pointers, typed text and UI
 * keys. Each Sample replaces all three lists, and the accessors and KeyDown answer from them until
 * the next call; just _mouseSeen carries over between frames.
 */
#include "engine/ui/DeviceInputSource.h"

#include <algorithm>

#include "engine/input/InputSystem.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"

namespace Engine::UI {

void DeviceInputSource::Sample() {
  InputSystem& input = InputSystem::Current();
  _pointers.clear();
  bool touching = false;
  if (Touchscreen* screen = input.CurrentTouchscreen()) {
    for (const Touch& touch : screen->ActiveTouches()) {
      touching = true;
      _pointers.push_back({touch.fingerId, touch.position, touch.IsInProgress(), {0, 0}});
    }
  }
  if (Mouse* mouse = input.CurrentMouse(); mouse && !touching) {
    const Vector2 position = mouse->Position().ReadVector2();
    bool pressed[Mouse::ButtonCount];
    bool any = false;
    for (int i = 0; i < Mouse::ButtonCount; ++i) {
      // A release counts too, so a click that starts and ends between two samples still marks the
      // mouse as seen.
      pressed[i] = mouse->Button(i).IsPressed() || mouse->Button(i).WasReleasedThisFrame();
      any = any || pressed[i];
    }
    // Until then an idle mouse at (0, 0) yields no pointers and cannot hover over whatever lies in
    // that corner.
    if (any || mouse->Delta().ReadVector2() != Vector2{0, 0} || position != Vector2{0, 0}) _mouseSeen = true;
    if (_mouseSeen) {
      for (int i = 0; i < Mouse::ButtonCount; ++i) {
        // Buttons 0, 1 and 2 become ids -1, -2 and -3 at the same position. Scroll goes on the
        // first alone, so one wheel turn is not reported three times.
        PointerSample sample{-1 - i, position, mouse->Button(i).IsPressed(), {0, 0}};
        if (i == 0) sample.scroll = mouse->Scroll().ReadVector2();
        _pointers.push_back(sample);
      }
    }
  }

  // The unsigned cast in the filter keeps bytes from 0x80 up, as in UTF-8 text, which could
  // otherwise compare as negative and be dropped.
  _typed = input.InputString();
  // Control characters in the input string are keys, reported below.
  std::erase_if(_typed, [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\n'; });
  std::erase(_typed, '\n');
  _keys.clear();
  static const std::pair<KeyCode, UIKey> keys[] = {
      {KeyCode::Return, UIKey::Submit},    {KeyCode::KeypadEnter, UIKey::Submit},
      {KeyCode::Escape, UIKey::Cancel},    {KeyCode::Backspace, UIKey::Backspace},
      {KeyCode::Delete, UIKey::Delete},    {KeyCode::LeftArrow, UIKey::Left},
      {KeyCode::RightArrow, UIKey::Right}, {KeyCode::UpArrow, UIKey::Up},
      {KeyCode::DownArrow, UIKey::Down},   {KeyCode::Home, UIKey::Home},
      {KeyCode::End, UIKey::End},          {KeyCode::Tab, UIKey::Tab}};
  for (const auto& [code, key] : keys)
    if (input.KeyWentDown(code)) _keys.push_back(key);
}

bool DeviceInputSource::KeyDown(UIKey key) const { return std::find(_keys.begin(), _keys.end(), key) != _keys.end(); }

}  // namespace Engine::UI
