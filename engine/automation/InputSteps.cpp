// Scenario steps that drive the scripted input device. Positions are screen pixels with the
// origin at the bottom-left. Steps that span frames (press, tap, drag) end when the device
// has played them, so the next step sees their effect.
#include "engine/automation/ScenarioNumber.h"
#include "engine/automation/ScenarioRunner.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/input/ScriptedInput.h"

namespace Engine::Automation {
namespace {

// Screen positions and axis values; a gamepad control's value is from -1 to 1.
bool Number(const std::string& text, float& out, std::string& problem,
            double limit = ScenarioNumber::kMaxScreenCoordinate) {
  // The range is symmetric around zero: with a limit of 1, both -1 and 1 pass and 1.5 is refused.
  return ScenarioNumber::Read(text, "a number", -limit, limit, out, problem);
}

// The word count must match exactly, so extra words are refused too. A wrong count leaves
// `problem` as it was; a bad number returns early and may leave `out` partly filled.
bool Numbers(const Words& args, std::size_t from, std::size_t count, float* out, std::string& problem) {
  if (args.size() != from + count) return false;
  for (std::size_t i = 0; i < count; ++i)
    if (!Number(args[from + i], out[i], problem)) return false;
  return true;
}

ScriptedInput& Device() { return InputSystem::Current().Scripted(); }

// Waits one frame before first asking the device, so a step using this takes at least a frame even
// when the device is idle.
Routine WhileBusy() {
  co_await Wait::NextFrame();
  while (Device().Busy()) co_await Wait::NextFrame();
}

Routine KeyStep(ScenarioRunner& runner, Words args) {
  KeyCode key{};
  if (args.size() != 2 || (args[0] != "down" && args[0] != "up") || !TryParseKeyCode(args[1], key)) {
    runner.Fail("expected: key down|up KEY (a known key name)");
    co_return;
  }
  if (args[0] == "down") Device().KeyDown(key);
  else Device().KeyUp(key);
  co_await Wait::NextFrame();
}

Routine PressStep(ScenarioRunner& runner, Words args) {
  KeyCode key{};
  if (args.size() != 1 || !TryParseKeyCode(args[0], key)) {
    runner.Fail("expected: press KEY (a known key name)");
    co_return;
  }
  Device().PressKey(key);
  co_await WhileBusy();
}

Routine MouseStep(ScenarioRunner& runner, Words args) {
  float xy[2];
  int button = 0;
  std::string problem;
  // Coordinates that fail to parse fall through to the last branch, where `problem` carries the
  // reason into the message. A bad button or verb gets there with `problem` still empty.
  if (args.size() == 3 && args[0] == "move" && Numbers(args, 1, 2, xy, problem)) {
    Device().MouseMove({xy[0], xy[1]});
  } else if (args.size() == 2 && (args[0] == "down" || args[0] == "up") && TryParseMouseButton(args[1], button)) {
    if (args[0] == "down") Device().MouseDown(button);
    else Device().MouseUp(button);
  } else {
    runner.Fail(ScenarioRunner::Expected("mouse move X Y | mouse down|up BUTTON", problem));
    co_return;
  }
  co_await Wait::NextFrame();
}

Routine TapStep(ScenarioRunner& runner, Words args) {
  float xy[2];
  std::string problem;
  if (!Numbers(args, 0, 2, xy, problem)) {
    runner.Fail(ScenarioRunner::Expected("tap X Y", problem));
    co_return;
  }
  Device().Tap({xy[0], xy[1]});
  co_await WhileBusy();
}

Routine DragStep(ScenarioRunner& runner, Words args) {
  float v[5];
  std::string problem;
  // Numbers wants an exact count, so it gets a copy of the first four words. The fifth is a
  // duration with its own range, from 0 up, and is read separately into v[4].
  const bool parsed = args.size() == 5 && Numbers(Words(args.begin(), args.begin() + 4), 0, 4, v, problem) &&
                      ScenarioNumber::Read(args[4], "a number of seconds", 0, ScenarioNumber::kMaxSeconds, v[4],
                                           problem);
  if (!parsed) {
    runner.Fail(ScenarioRunner::Expected("drag X1 Y1 X2 Y2 SECONDS", problem));
    co_return;
  }
  Device().Drag({v[0], v[1]}, {v[2], v[3]}, v[4]);
  co_await WhileBusy();
}

Routine AxisStep(ScenarioRunner& runner, Words args) {
  float xy[2];
  std::string problem;
  // Parsing starts at the second word because the first is the axis name, so exactly three words
  // are needed.
  if (!Numbers(args, 1, 2, xy, problem)) {
    runner.Fail(ScenarioRunner::Expected("axis NAME X Y", problem));
    co_return;
  }
  Device().Axis(args[0], {xy[0], xy[1]});
  co_await Wait::NextFrame();
}

Routine GamepadStep(ScenarioRunner& runner, Words args) {
  float value = 0;
  std::string problem;
  // The limit of 1 replaces the much wider default for screen positions.
  if (args.size() != 2 || !Number(args[1], value, problem, 1)) {
    runner.Fail(ScenarioRunner::Expected("gamepad CONTROL VALUE", problem));
    co_return;
  }
  // The device decides which control names exist; its false becomes a message of its own, apart
  // from the one for a malformed value.
  if (!Device().GamepadControl(args[0], value)) {
    runner.Fail("unknown gamepad control '" + args[0] + "'");
    co_return;
  }
  co_await Wait::NextFrame();
}

// The lambda runs when this file's static objects are initialised, which registers the steps
// without a call from elsewhere. The bool exists just to hold that initialiser.
const bool registered = [] {
  ScenarioRunner::AddStep("key", KeyStep);
  ScenarioRunner::AddStep("press", PressStep);
  ScenarioRunner::AddStep("mouse", MouseStep);
  ScenarioRunner::AddStep("tap", TapStep);
  ScenarioRunner::AddStep("drag", DragStep);
  ScenarioRunner::AddStep("axis", AxisStep);
  ScenarioRunner::AddStep("gamepad", GamepadStep);
  return true;
}();

}  // namespace
}  // namespace Engine::Automation
