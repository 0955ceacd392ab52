/*
 * Plays scripted input into the input system's queue. Plain downs, ups and mouse moves are queued
 * at once, while presses, taps and drags become step functions that Pump advances by one frame per
 * call until they report done. Gamepad calls go to a device that is attached on demand and
 * remembered by its id.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"

namespace Engine {

void ScriptedInput::KeyDown(KeyCode key) { _input.QueueKey(key, true); }
void ScriptedInput::KeyUp(KeyCode key) { _input.QueueKey(key, false); }

void ScriptedInput::PressKey(KeyCode key) {
  // Frame 0 queues the key down and frame 1 queues it up and finishes.
  _steps.push_back({[this, key](int frame, float) {
    _input.QueueKey(key, frame == 0);
    return frame >= 1;
  }});
}

void ScriptedInput::MouseMove(Vector2 position) { _input.QueueMouseMove(position); }
void ScriptedInput::MouseDown(int button) { _input.QueueMouseButton(button, true); }
void ScriptedInput::MouseUp(int button) { _input.QueueMouseButton(button, false); }

void ScriptedInput::Tap(Vector2 position) {
  // Each tap or drag takes a new finger id, so gestures that overlap stay separate touches.
  const int finger = _nextFingerId++;
  _steps.push_back({[this, finger, position](int frame, float) {
    _input.QueueTouch(finger, frame == 0 ? TouchAction::Down : TouchAction::Up, position);
    return frame >= 1;
  }});
}

void ScriptedInput::Drag(Vector2 from, Vector2 to, float seconds) {
  const int finger = _nextFingerId++;
  bool arrived = false;
  // The lambda is mutable because arrived is its own copy, carried from one frame to the next.
  // With a frame delta of 0.02 and 0.06 seconds, frame 0 puts the finger down, frames 1 to 3 move
  // it to 1/3, 2/3 and the end, and frame 4 lifts it. A duration of zero arrives on frame 1
  // without reaching the division.
  _steps.push_back({[this, finger, from, to, seconds, arrived](int frame, float elapsed) mutable {
    if (frame == 0) {
      _input.QueueTouch(finger, TouchAction::Down, from);
      return false;
    }
    if (arrived) {
      _input.QueueTouch(finger, TouchAction::Up, to);
      return true;
    }
    // Frame deltas summed in float fall a hair short of the total: count that as arrived.
    const float t = elapsed >= seconds - 1e-4f ? 1.0f : elapsed / seconds;
    _input.QueueTouch(finger, TouchAction::Move, from + (to - from) * t);
    arrived = t >= 1.0f;
    return false;
  }});
}

void ScriptedInput::Axis(const std::string& name, Vector2 value) { _input.SetScriptedAxis(name, value); }

Gamepad& ScriptedInput::ScriptedGamepad() {
  // Looking the pad up by id each time, rather than keeping a pointer, means a pad removed
  // elsewhere is replaced instead of used after it is gone.
  if (auto* pad = dynamic_cast<Gamepad*>(_input.FindDevice(_gamepadId))) return *pad;
  Gamepad& pad = _input.AddDevice<Gamepad>("ScriptedGamepad");
  _gamepadId = pad.DeviceId();
  return pad;
}

bool ScriptedInput::GamepadControl(std::string_view control, float value) {
  return _input.QueueControlValue(ScriptedGamepad(), control, Vector2{value, 0.0f});
}

bool ScriptedInput::GamepadStick(std::string_view control, Vector2 value) {
  return _input.QueueControlValue(ScriptedGamepad(), control, value);
}

void ScriptedInput::DisconnectGamepad() {
  _input.RemoveDevice(_gamepadId);
  _gamepadId = 0;
}

void ScriptedInput::Pump() {
  const float dt = Time::UnscaledDeltaTime();
  // Steps added by a step's own call start next frame.
  const std::size_t count = _steps.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The step is moved out of the queue before it runs, so a step that adds another cannot
    // disturb the one being executed. Unfinished steps go to the back, which keeps their relative
    // order for the next frame.
    Running running = std::move(_steps.front());
    _steps.pop_front();
    // The first run sees an elapsed time of 0, and time counts from the second run on.
    if (running.frame > 0) running.elapsed += dt;
    const bool done = running.step(running.frame, running.elapsed);
    ++running.frame;
    if (!done) _steps.push_back(std::move(running));
  }
}

// Leaves out untouched when the name matches nothing.
bool TryParseMouseButton(std::string_view name, int& out) {
  static constexpr std::pair<const char*, int> names[] = {{"left", 0}, {"0", 0},      {"right", 1},
                                                          {"1", 1},    {"middle", 2}, {"2", 2}};
  for (const auto& [text, button] : names)
    if (EqualsIgnoreCase(name, text)) return out = button, true;
  return false;
}

}  // namespace Engine
