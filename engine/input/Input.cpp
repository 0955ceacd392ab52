/*
 * Answers polled input queries by forwarding them to the current runtime's InputSystem, and holds
 * no state itself. Mouse buttons and position come from the system's legacy view, whereas scroll,
 * touches and held keys for AnyKey are read from the current device, which may be absent and then
 * reads as nothing.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"

namespace Engine {
namespace {

// Looked up on every call instead of cached, so the answers follow whichever runtime is current.
InputSystem& S() { return InputSystem::Current(); }

}  // namespace

bool Input::GetKey(KeyCode key) { return S().KeyHeld(key); }
bool Input::GetKeyDown(KeyCode key) { return S().KeyWentDown(key); }
bool Input::GetKeyUp(KeyCode key) { return S().KeyWentUp(key); }

bool Input::AnyKey() {
  const Keyboard* keyboard = S().CurrentKeyboard();
  if (keyboard && keyboard->AnyKeyIsPressed()) return true;
  // While touches simulate the mouse, the first finger holds button 0, so a touch counts here too.
  for (int b = 0; b < Mouse::ButtonCount; ++b)
    if (S().LegacyMouseButton(b)) return true;
  return false;
}

bool Input::AnyKeyDown() {
  // Starts at 1, so key code 0 is never asked about.
  for (int k = 1; k < KeyCodeCount; ++k)
    if (S().KeyWentDown(static_cast<KeyCode>(k))) return true;
  for (int b = 0; b < Mouse::ButtonCount; ++b)
    if (S().LegacyMouseButtonDown(b)) return true;
  return false;
}

bool Input::GetMouseButton(int button) { return S().LegacyMouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return S().LegacyMouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return S().LegacyMouseButtonUp(button); }

Vector3 Input::MousePosition() {
  const Vector2 p = S().LegacyMousePosition();
  return {p.x, p.y, 0.0f};
}

Vector2 Input::MouseScrollDelta() {
  const Mouse* mouse = S().CurrentMouse();
  return mouse ? mouse->Scroll().ReadVector2() : Vector2{0.0f, 0.0f};
}

bool Input::MousePresent() { return S().CurrentMouse() != nullptr; }
bool Input::SimulateMouseWithTouches() { return S().SimulateMouseWithTouches(); }
void Input::SetSimulateMouseWithTouches(bool value) { S().SetSimulateMouseWithTouches(value); }

// Tells whether a touchscreen device is present now, not whether a finger is down.
bool Input::TouchSupported() { return S().CurrentTouchscreen() != nullptr; }

int Input::TouchCount() {
  const Touchscreen* screen = S().CurrentTouchscreen();
  return screen ? static_cast<int>(screen->ActiveTouches().size()) : 0;
}

Touch Input::GetTouch(int index) {
  const Touchscreen* screen = S().CurrentTouchscreen();
  // The null test must come first, as the size is read through the pointer.
  if (!screen || index < 0 || index >= static_cast<int>(screen->ActiveTouches().size())) {
    Log::Error("Input: no touch at index " + std::to_string(index));
    return Touch{};
  }
  return screen->ActiveTouches()[index];
}

std::vector<Touch> Input::Touches() {
  const Touchscreen* screen = S().CurrentTouchscreen();
  return screen ? screen->ActiveTouches() : std::vector<Touch>{};
}

float Input::GetAxis(std::string_view name) {
  float value = 0.0f;
  // The flag chooses between the smoothed value (false) and the raw one (true).
  S().TryGetAxis(name, false, value);
  return value;
}

float Input::GetAxisRaw(std::string_view name) {
  float value = 0.0f;
  S().TryGetAxis(name, true, value);
  return value;
}

// Uses the raw axis, so smoothing cannot keep the button on after release; a negative value counts
// as pushed as well.
bool Input::GetButton(std::string_view name) { return GetAxisRaw(name) != 0.0f; }

bool Input::GetButtonDown(std::string_view name) { return S().AxisWentDown(name); }

const std::string& Input::InputString() { return S().InputString(); }

}  // namespace Engine
