/*
 * Drives the input system frame by frame, through its queue functions or the scripted device, and
 * checks what the polled reads report. A queued event shows only after the next Step, so a check
 * made without one looks at an immediate effect. The fixture tests use its runtime, script, input
 * and errors members, while the plain ones build a new Runtime per case so that no key or touch
 * carries over.
 */
#include "engine/input/InputSystem.h"

#include <functional>

#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/InputTestFixture.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"

using namespace Engine;
using Engine::Testing::InputTest;

namespace {

// "HD-": held, went down, did not go up this frame.
std::string KeyState(KeyCode key) {
  std::string s;
  s += Input::GetKey(key) ? 'H' : '-';
  s += Input::GetKeyDown(key) ? 'D' : '-';
  s += Input::GetKeyUp(key) ? 'U' : '-';
  return s;
}

}  // namespace

TEST(InputEdgeTest, KeyEdgesLastExactlyOneFrameEvenWhenEventsCrowdOneFrame) {
  struct Row {
    const char* what;
    std::vector<std::function<void(ScriptedInput&)>> beforeFrame;  // run before each frame
    std::vector<std::string> states;                               // Space after each frame
  };
  auto down = [](ScriptedInput& s) { s.KeyDown(KeyCode::Space); };
  auto up = [](ScriptedInput& s) { s.KeyUp(KeyCode::Space); };
  auto none = [](ScriptedInput&) {};
  // In the third row the first down is applied and the rest wait; then the up is applied, but the
  // second down would undo its edge, so it waits once more and shows in the third frame.
  const std::vector<Row> rows = {
      {"down, hold, up", {down, none, up, none}, {"HD-", "H--", "--U", "---"}},
      {"down and up before one frame", {[&](ScriptedInput& s) { down(s), up(s); }, none, none}, {"HD-", "--U", "---"}},
      {"down, up, down before one frame",
       {[&](ScriptedInput& s) { down(s), up(s), down(s); }, none, none},
       {"HD-", "--U", "HD-"}},
      {"press: down then up a frame later",
       {[](ScriptedInput& s) { s.PressKey(KeyCode::Space); }, none, none},
       {"HD-", "--U", "---"}},
      {"a repeated down changes nothing", {down, down, none}, {"HD-", "H--", "H--"}},
  };
  for (const Row& row : rows) {
    // Built before Current() is asked for, and anew for each row so no key stays down from the
    // last one.
    Runtime fresh;
    ScriptedInput& s = InputSystem::Current().Scripted();
    for (std::size_t frame = 0; frame < row.states.size(); ++frame) {
      if (frame < row.beforeFrame.size()) row.beforeFrame[frame](s);
      fresh.Step();
      EXPECT_EQ(KeyState(KeyCode::Space), row.states[frame]) << row.what << ", frame " << frame;
    }
  }
}

// B has no conflict of its own, yet it waits: letting it pass A's up would change the order of the
// events. Both arrive in the second frame.
TEST_F(InputTest, AnEventThatWaitsKeepsTheLaterEventsBehindIt) {
  script.KeyDown(KeyCode::A);
  script.KeyUp(KeyCode::A);
  script.KeyDown(KeyCode::B);
  runtime.Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
  EXPECT_FALSE(Input::GetKey(KeyCode::B));
  runtime.Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::B));
  EXPECT_TRUE(Input::AnyKey());
}

TEST_F(InputTest, MouseMovementAndScrollArePerFrameButPositionStays) {
  script.MouseMove({100, 50});
  runtime.Step();
  script.MouseMove({130, 40});
  script.MouseMove({140, 45});
  input.QueueScroll({0, 2});
  runtime.Step();
  // Steps of (30, -10) and (10, 5) add to (40, -5); the axes scale that by 0.1, giving 4 and -0.5.
  EXPECT_EQ(Mouse::Current()->Delta().ReadVector2(), (Vector2{40, -5}));
  EXPECT_EQ(Input::MouseScrollDelta(), (Vector2{0, 2}));
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 4.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -0.5f);
  runtime.Step();
  EXPECT_EQ(Mouse::Current()->Delta().ReadVector2(), (Vector2{0, 0}));
  EXPECT_EQ(Input::MouseScrollDelta(), (Vector2{0, 0}));
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);
  EXPECT_EQ(Input::MousePosition(), (Vector3{140, 45, 0}));
}

TEST_F(InputTest, MouseButtonsHaveOneFrameEdges) {
  script.MouseDown(1);
  runtime.Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_TRUE(Input::GetMouseButton(1));
  EXPECT_TRUE(Input::AnyKeyDown());
  runtime.Step();
  EXPECT_FALSE(Input::GetMouseButtonDown(1));
  script.MouseUp(1);
  runtime.Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
  EXPECT_FALSE(Input::GetMouseButton(1));
}

TEST_F(InputTest, TouchGoesThroughItsPhasesAndIsReportedOneFrameAfterItEnds) {
  input.QueueTouch(7, TouchAction::Down, {10, 10});
  runtime.Step();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
  runtime.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  input.QueueTouch(7, TouchAction::Move, {15, 12});
  // Two moves in one frame merge: the delta runs from the last frame's (10, 10) to (20, 20), and
  // the start position stays.
  input.QueueTouch(7, TouchAction::Move, {20, 20});
  runtime.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{10, 10}));
  EXPECT_EQ(Input::GetTouch(0).startPosition, (Vector2{10, 10}));
  input.QueueTouch(7, TouchAction::Cancel, {20, 20});
  runtime.Step();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  runtime.Step();
  EXPECT_EQ(Input::TouchCount(), 0);
}

// Finger 5 comes before 3 so that sorting by id would fail the test. The ended touch keeps its
// slot for one last frame, and only then does 3 move to index 0.
TEST_F(InputTest, TouchesKeepTheOrderTheyWentDownIn) {
  input.QueueTouch(5, TouchAction::Down, {1, 1});
  input.QueueTouch(3, TouchAction::Down, {2, 2});
  runtime.Step();
  input.QueueTouch(5, TouchAction::Up, {1, 1});
  runtime.Step();
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 5);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 3);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
  runtime.Step();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
}

// With the setting off, the tap must leave both the button and the mouse position alone, so the
// expectations compare with simulate itself.
TEST(InputEdgeTest, TouchesSimulateTheLeftMouseButtonUnlessTurnedOff) {
  for (const bool simulate : {true, false}) {
    Runtime fresh;
    Input::SetSimulateMouseWithTouches(simulate);
    InputSystem::Current().Scripted().Tap({300, 200});
    fresh.Step();
    EXPECT_EQ(Input::GetMouseButtonDown(0), simulate);
    EXPECT_EQ(Input::MousePosition() == (Vector3{300, 200, 0}), simulate);
    fresh.Step();
    EXPECT_EQ(Input::GetMouseButtonUp(0), simulate);
    fresh.Step();
    EXPECT_FALSE(Input::GetMouseButton(0));
  }
}

TEST_F(InputTest, KeyAxesSmoothTowardsTheirTargetAndSnapOnReversal) {
  script.KeyDown(KeyCode::D);
  runtime.Step();
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.06f, 1e-5);  // 3 units/s for one 0.02 s frame
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
  // 0.5 s at 3 units/s would give 1.5, so this checks that the value stops at exactly 1.
  runtime.RunFor(0.5f);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
  // Without the snap, the reversal would start from 1 and read about 0.94 instead of -0.06.
  script.KeyUp(KeyCode::D);
  script.KeyDown(KeyCode::LeftArrow);
  runtime.Step();
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.06f, 1e-5);  // snapped through zero first
  script.KeyUp(KeyCode::LeftArrow);
  runtime.Step();
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.0f, 1e-5);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
}

TEST_F(InputTest, OpposingKeysCancelAndTheGamepadStickHasADeadZone) {
  // W and S are the alternative keys of Vertical, +1 and -1, so they sum to 0.
  script.KeyDown(KeyCode::W);
  script.KeyDown(KeyCode::S);
  runtime.Step();
  EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
  // 0.1 lies inside the dead zone and reads as 0; -0.5 lies outside and comes through unscaled.
  script.GamepadControl("leftStick/x", 0.1f);
  runtime.Step();
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
  script.GamepadControl("leftStick/x", -0.5f);
  runtime.Step();
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.5f);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), -0.5f);
}

TEST_F(InputTest, ButtonAxesReportTheirRisingEdgeOnce) {
  script.KeyDown(KeyCode::Space);
  runtime.Step();
  EXPECT_TRUE(Input::GetButtonDown("Jump"));
  EXPECT_TRUE(Input::GetButton("Jump"));
  runtime.Step();
  EXPECT_FALSE(Input::GetButtonDown("Jump"));
  EXPECT_TRUE(Input::GetButton("Jump"));
}

TEST_F(InputTest, ScriptedAxisHoldsTheValueUntilReleased) {
  script.Axis("Horizontal", {0.25f, 0});
  // No default axis is called move, so it exists only as a scripted hold.
  script.Axis("move", {0, 1});
  runtime.Step();
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.25f);
  Vector2 move;
  ASSERT_TRUE(input.TryGetScriptedAxis("move", move));
  EXPECT_EQ(move, (Vector2{0, 1}));
  // No Step before the next check: scripted axes skip the queue and change at once.
  script.Axis("Horizontal", {0, 0});
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

TEST_F(InputTest, UnknownNamesAndControlsAreLoggedAndReadAsRest) {
  EXPECT_EQ(Input::GetAxis("Sideways"), 0.0f);
  EXPECT_EQ(Input::GetAxisRaw("Sideways"), 0.0f);
  EXPECT_EQ(errors.size(), 1u);  // once per name
  input.QueueMouseButton(7, true);
  EXPECT_FALSE(script.GamepadControl("buttonNowhere", 1.0f));
  EXPECT_EQ(Input::GetTouch(3).fingerId, 0);
  // One from the axis name, then one each from the mouse button, the gamepad control and the touch
  // index.
  EXPECT_EQ(errors.size(), 4u);
  runtime.Step();
  EXPECT_FALSE(Input::AnyKey());
}

TEST_F(InputTest, RemovedDevicesReadAsAbsentAndDropTheirQueuedEvents) {
  script.KeyDown(KeyCode::Space);
  // Removal must also drop the key event queued just before, and a missing keyboard is not an
  // error, so the log stays empty.
  input.RemoveDevice(Keyboard::Current()->DeviceId());
  runtime.Step();
  EXPECT_EQ(Keyboard::Current(), nullptr);
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  script.KeyDown(KeyCode::Space);  // no keyboard: nothing to report to
  runtime.Step();
  EXPECT_FALSE(Input::AnyKey());
  EXPECT_TRUE(errors.empty());
}

TEST_F(InputTest, TypedTextIsReadForOneFrame) {
  input.QueueText("Зд");
  // Texts queued in one frame are joined in order, and the next Update clears them.
  input.QueueText("a");
  runtime.Step();
  EXPECT_EQ(Input::InputString(), "Здa");
  runtime.Step();
  EXPECT_EQ(Input::InputString(), "");
}

TEST_F(InputTest, CurrentGamepadIsTheOneUsedLastAndFallsBackWhenUnplugged) {
  EXPECT_EQ(Gamepad::Current(), nullptr);
  Gamepad& first = input.AddDevice<Gamepad>("pad1");
  Gamepad& second = input.AddDevice<Gamepad>("pad2");
  EXPECT_EQ(Gamepad::Current(), &second);
  // Using the first pad makes it current again, though the second was attached later.
  input.QueueControlValue(first, "buttonSouth", {1, 0});
  runtime.Step();
  EXPECT_EQ(Gamepad::Current(), &first);
  EXPECT_TRUE(first.ButtonSouth().WasPressedThisFrame());
  input.RemoveDevice(first.DeviceId());
  // No Step is needed: RemoveDevice itself picks the remaining pad.
  EXPECT_EQ(Gamepad::Current(), &second);
  EXPECT_EQ(Gamepad::All().size(), 1u);
}
