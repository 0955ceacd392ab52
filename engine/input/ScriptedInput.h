#pragma once
// ScriptedInput: the device that tests and scenario scripts drive. Each call queues events
// as a backend would; steps that span frames (a key press, a tap, a drag) run at the start
// of the following Input stages, one frame at a time, so a script sees the same edges a
// player's fingers would make. Positions are screen pixels, origin bottom-left.
#include <deque>
#include <functional>
#include <string_view>

#include "engine/core/MathTypes.h"
#include "engine/input/KeyCode.h"

namespace Engine {

class InputSystem;
class Gamepad;

class ScriptedInput {
 public:
  explicit ScriptedInput(InputSystem& input) : _input(input) {}
  ScriptedInput(const ScriptedInput&) = delete;
  ScriptedInput& operator=(const ScriptedInput&) = delete;

  void KeyDown(KeyCode key);
  void KeyUp(KeyCode key);
  // Down at the next Input stage, up at the one after.
  void PressKey(KeyCode key);
  void MouseMove(Vector2 position);
  void MouseDown(int button);
  void MouseUp(int button);
  // A finger down at the next Input stage and up at the one after.
  void Tap(Vector2 position);
  // A finger down at `from`, moving in a straight line to `to` over `seconds` of unscaled
  // time (one move per frame), then lifted the frame after it arrives.
  void Drag(Vector2 from, Vector2 to, float seconds);
  // Holds a named axis at a value ((0, 0) lets go): the polled GetAxis reads x.
  void Axis(const std::string& name, Vector2 value);
  // Sets a control of the scripted gamepad ("buttonSouth", "leftStick/x", "rightTrigger"),
  // attaching the gamepad on first use. False, with a logged error, for an unknown control.
  bool GamepadControl(std::string_view control, float value);
  // Sets a whole 2D control of the scripted gamepad ("leftStick").
  bool GamepadStick(std::string_view control, Vector2 value);
  void DisconnectGamepad();

  // True while a press, tap or drag is still running.
  bool Busy() const { return !_steps.empty(); }

  // Runs the frame's share of every running step; the input system calls it first thing
  // in its Input stage.
  void Pump();

 private:
  // Called once per Input stage with the frame index since the step began and the unscaled
  // seconds since then; returns true when done.
  using Step = std::function<bool(int frame, float elapsed)>;
  struct Running {
    Step step;
    int frame = 0;
    float elapsed = 0.0f;
  };
  Gamepad& ScriptedGamepad();

  InputSystem& _input;
  std::deque<Running> _steps;
  int _nextFingerId = 100;
  int _gamepadId = 0;
};

// Mouse buttons by script name: "left" / "0", "right" / "1", "middle" / "2".
bool TryParseMouseButton(std::string_view name, int& out);

}  // namespace Engine
