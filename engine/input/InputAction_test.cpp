/*
 * Drives input actions through whole runtime frames and checks the callbacks, phases and values
 * they report. A test queues scripted input and then calls `runtime.Step()`, since a queued change
 * shows in an action only after a step. Recorders hooked to an action's events keep the order of
 * the callbacks and the value each one carried. The last test builds its own runtimes instead of
 * using the fixture, because it needs one to end while an action is still alive.
 */
#include "engine/input/InputAction.h"

#include "engine/input/Gamepad.h"
#include "engine/input/InputTestFixture.h"
#include "engine/input/Keyboard.h"

using namespace Engine;
using Engine::Testing::InputTest;

namespace {

// Records the callbacks of an action as "started", "performed", "canceled".
struct Recorder {
  std::vector<std::string> calls;
  std::vector<Vector2> values;
  void Attach(InputAction& action) {
    action.Started.Add([this](const CallbackContext& c) { Record("started", c); });
    action.Performed.Add([this](const CallbackContext& c) { Record("performed", c); });
    action.Canceled.Add([this](const CallbackContext& c) { Record("canceled", c); });
  }
  // Both lists grow together, so `values[i]` is the value carried by the callback named in
  // `calls[i]`.
  void Record(const char* what, const CallbackContext& c) {
    calls.emplace_back(what);
    values.push_back(c.ReadValue<Vector2>());
  }
};

using Calls = std::vector<std::string>;

}  // namespace

TEST_F(InputTest, ButtonActionStartsPerformsAndCancelsWithPressedEdges) {
  InputAction jump("Jump", InputActionType::Button, "<Keyboard>/space");
  Recorder rec;
  rec.Attach(jump);
  jump.Enable();
  script.KeyDown(KeyCode::Space);
  runtime.Step();
  EXPECT_EQ(rec.calls, (Calls{"started", "performed"}));
  EXPECT_TRUE(jump.WasPressedThisFrame());
  EXPECT_TRUE(jump.WasPerformedThisFrame());
  EXPECT_EQ(jump.Phase(), InputActionPhase::Performed);
  runtime.Step();
  EXPECT_FALSE(jump.WasPressedThisFrame());
  EXPECT_FALSE(jump.WasPerformedThisFrame());
  EXPECT_TRUE(jump.IsPressed());
  script.KeyUp(KeyCode::Space);
  runtime.Step();
  EXPECT_EQ(rec.calls, (Calls{"started", "performed", "canceled"}));
  EXPECT_TRUE(jump.WasReleasedThisFrame());
  EXPECT_EQ(jump.Phase(), InputActionPhase::Waiting);
}

TEST_F(InputTest, ButtonActionOnATriggerPressesPastHalfway) {
  InputAction sprint("Sprint", InputActionType::Button, "<Gamepad>/rightTrigger");
  sprint.Enable();
  struct Row {
    float trigger;
    bool pressed;
  };
  // The rows run in order on one action, so each starts from the state the last one left. 0.4
  // stays under the press point of 0.5, 0.6 passes it, falling back to exactly 0.5 keeps the
  // press, and 0.2 ends it.
  for (const Row row : {Row{0.4f, false}, Row{0.6f, true}, Row{0.5f, true}, Row{0.2f, false}}) {
    script.GamepadControl("rightTrigger", row.trigger);
    runtime.Step();
    EXPECT_EQ(sprint.IsPressed(), row.pressed) << row.trigger;
    EXPECT_FLOAT_EQ(sprint.ReadValue<float>(), row.trigger);
  }
}

TEST_F(InputTest, ValueActionPerformsOnEveryChangeAndCancelsAtRest) {
  InputAction move("Move", InputActionType::Value, "<Gamepad>/leftStick");
  Recorder rec;
  rec.Attach(move);
  move.Enable();
  script.GamepadStick("leftStick", {0.3f, 0});
  runtime.Step();
  runtime.Step();  // unchanged: no callback
  script.GamepadStick("leftStick", {0.3f, 0.4f});
  runtime.Step();
  script.GamepadStick("leftStick", {0, 0});
  runtime.Step();
  EXPECT_EQ(rec.calls, (Calls{"started", "performed", "performed", "canceled"}));
  // Index 2 is the second Performed: 0 and 1 belong to the first push, and the unchanged frame
  // added nothing.
  EXPECT_EQ(rec.values[2], (Vector2{0.3f, 0.4f}));
  EXPECT_EQ(move.ReadValue<Vector2>(), (Vector2{0, 0}));
}

TEST_F(InputTest, CompositeCombinesKeysAndNormalisesDiagonals) {
  InputAction move("Move", InputActionType::Value);
  move.AddCompositeBinding("2DVector")
      .With("Up", "<Keyboard>/w")
      .With("Up", "<Keyboard>/upArrow")
      .With("Down", "<Keyboard>/s")
      .With("Left", "<Keyboard>/a")
      .With("Right", "<Keyboard>/d");
  move.Enable();
  struct Row {
    std::vector<KeyCode> held;
    Vector2 value;
  };
  // W and D give (1, 1) with length 1.41421; dividing by it leaves 0.70710678 on each axis.
  const float d = 0.70710678f;
  // In the fourth row W and the up arrow both feed Up. Adding them would give (-1, 2), which
  // scales to about (-0.45, 0.89) rather than (-d, d).
  const std::vector<Row> rows = {
      {{KeyCode::W}, {0, 1}},
      {{KeyCode::W, KeyCode::D}, {d, d}},
      {{KeyCode::A, KeyCode::D}, {0, 0}},
      {{KeyCode::W, KeyCode::UpArrow, KeyCode::A}, {-d, d}},  // two keys of one part count once
      {{KeyCode::S, KeyCode::LeftArrow}, {0, -1}},            // the arrow is not bound to Left
  };
  for (const Row& row : rows) {
    for (KeyCode key : row.held) script.KeyDown(key);
    runtime.Step();
    EXPECT_NEAR(move.ReadValue<Vector2>().x, row.value.x, 1e-5);
    EXPECT_NEAR(move.ReadValue<Vector2>().y, row.value.y, 1e-5);
    for (KeyCode key : row.held) script.KeyUp(key);
    runtime.Step();
    EXPECT_EQ(move.ReadValue<Vector2>(), (Vector2{0, 0}));
  }
}

TEST_F(InputTest, TheFurthestPushedBindingDrivesTheAction) {
  InputAction move("Move", InputActionType::Value, "<Gamepad>/leftStick");
  move.AddCompositeBinding("WASD").With("Up", "<Keyboard>/w");
  move.Enable();
  script.GamepadStick("leftStick", {0.2f, 0});
  script.KeyDown(KeyCode::W);
  runtime.Step();
  // W pushes its composite to length 1, further than the stick's 0.2, so the result is (0, 1) and
  // not the sum (0.2, 1).
  EXPECT_EQ(move.ReadValue<Vector2>(), (Vector2{0, 1}));
  EXPECT_EQ(move.ActiveControl(), &Keyboard::Current()->Key(KeyCode::W));
  script.KeyUp(KeyCode::W);
  runtime.Step();
  // The stick takes over at its old 0.2 with no new event, because a control keeps its value until
  // something writes it.
  EXPECT_EQ(move.ReadValue<Vector2>(), (Vector2{0.2f, 0}));
}

TEST_F(InputTest, EnableDisableAndHeldControlsAtEnable) {
  script.KeyDown(KeyCode::Space);
  script.GamepadStick("leftStick", {0, 1});
  // This step puts both controls in their pushed state before either action exists.
  runtime.Step();
  InputAction jump("Jump", InputActionType::Button, "<Keyboard>/space");
  InputAction move("Move", InputActionType::Value, "<Gamepad>/leftStick");
  Recorder jumps, moves;
  jumps.Attach(jump);
  moves.Attach(move);
  jump.Enable();
  move.Enable();
  runtime.Step();
  EXPECT_TRUE(jumps.calls.empty());  // held before the enable: no press
  EXPECT_FALSE(jump.WasPressedThisFrame());
  EXPECT_EQ(moves.calls, (Calls{"started", "performed"}));  // a value starts at once
  move.Disable();
  EXPECT_EQ(moves.calls.back(), "canceled");
  EXPECT_EQ(move.Phase(), InputActionPhase::Disabled);
  EXPECT_EQ(move.ReadValue<Vector2>(), (Vector2{0, 0}));
  script.KeyUp(KeyCode::Space);
  runtime.Step();
  script.KeyDown(KeyCode::Space);
  runtime.Step();
  EXPECT_EQ(jumps.calls, (Calls{"started", "performed"}));
}

TEST_F(InputTest, ActionBindsToAGamepadPluggedInLaterAndLetsGoWhenUnplugged) {
  InputAction skip("Skip", InputActionType::Button, "<Gamepad>/buttonSouth");
  skip.Enable();
  runtime.Step();
  Gamepad& pad = input.AddDevice<Gamepad>("late");
  input.QueueControlValue(pad, "buttonSouth", {1, 0});
  runtime.Step();
  EXPECT_TRUE(skip.WasPressedThisFrame());
  // The input system owns the device, so `pad` is not touched after this call. No event released
  // the button: losing the device has to end the press.
  input.RemoveDevice(pad.DeviceId());
  runtime.Step();
  EXPECT_FALSE(skip.IsPressed());
  EXPECT_EQ(skip.Phase(), InputActionPhase::Waiting);
}

TEST_F(InputTest, BadBindingsAreLoggedAndLeftOut) {
  InputAction action("Bad", InputActionType::Button);
  const char* paths[] = {"space", "<Keyboard>space", "<Joystick>/trigger", "<Gamepad>/buttonNowhere", "<>/x", "<"};
  for (const char* path : paths) EXPECT_FALSE(action.AddBinding(path)) << path;
  action.AddCompositeBinding("Circle").With("Up", "<Keyboard>/w");
  action.AddCompositeBinding("2DVector").With("Forward", "<Keyboard>/w");
  // Six bad paths, one unknown composite name and one unknown part make eight errors at the least.
  EXPECT_GE(errors.size(), 8u);
  action.Enable();
  script.KeyDown(KeyCode::W);
  runtime.Step();
  EXPECT_FALSE(action.IsPressed());
}

TEST_F(InputTest, ACallbackMayDisableAnotherAction) {
  InputAction first("First", InputActionType::Button, "<Keyboard>/space");
  InputAction second("Second", InputActionType::Button, "<Keyboard>/space");
  Recorder rec;
  rec.Attach(second);
  first.Performed.Add([&](const CallbackContext&) { second.Disable(); });
  first.Enable();
  second.Enable();
  script.KeyDown(KeyCode::Space);
  runtime.Step();
  // `second` is disabled before its own turn in the same Input stage, so it never started and has
  // nothing to cancel. This relies on `first` being updated earlier; the other way round `second`
  // would have recorded its press.
  EXPECT_TRUE(rec.calls.empty());
  EXPECT_FALSE(second.Enabled());
}

TEST(InputActionLifetimeTest, AnActionOutlivingItsRuntimeIsHarmless) {
  std::unique_ptr<InputAction> action;
  {
    Runtime runtime;
    action = std::make_unique<InputAction>("Jump", InputActionType::Button, "<Keyboard>/space");
    action->Enable();
  }
  // With a second runtime alive, the test also checks that enabling the action again does not move
  // it over to that one.
  Runtime next;
  Log::SetEcho(false);
  action->Disable();
  action->Enable();  // logged: its runtime is gone
  EXPECT_FALSE(action->Enabled());
  action.reset();
  Log::SetEcho(true);
}
