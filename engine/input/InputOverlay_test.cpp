/*
 * Checks which input the game still sees when a surface drawn over it claims presses or
 * everything. The test class installs an overlay whose answers come from `up` and a fixed region,
 * and records what it is handed. Each test queues input, steps the runtime and compares that
 * record with what the polled input reports. `up` is changed before a step, because the overlay is
 * asked once per Input stage.
 */
#include "engine/input/InputOverlay.h"

#include <functional>
#include <stdexcept>

#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/InputTestFixture.h"
#include "engine/input/Mouse.h"

using namespace Engine;
using Engine::Testing::InputTest;

namespace {

// A surface that takes presses inside a rect, and all input while `up`.
class OverlayTest : public InputTest {
 protected:
  // The callbacks read and fill this object's fields. A press is recorded before the answer is
  // given, so `presses` also holds those the surface leaves to the game: x = 50 is taken, x = 300
  // is not.
  OverlayTest() {
    input.SetOverlay({.takesAllInput = [this] { return up; },
                      .takePress =
                          [this](Vector2 p) {
                            presses.push_back(p);
                            return p.x < 100;
                          },
                      .keyDown = [this](KeyCode key) { keys.push_back(key); }});
  }
  // Whether the game saw a pointer press, hold or release this frame.
  static bool GameSeesPointer() {
    return Input::TouchCount() > 0 || Input::GetMouseButton(0) || Input::GetMouseButtonDown(0) ||
           Input::GetMouseButtonUp(0) || Mouse::Current()->LeftButton().WasReleasedThisFrame();
  }

  bool up = false;
  std::vector<Vector2> presses;
  std::vector<KeyCode> keys;
};

TEST_F(OverlayTest, ATakenPressIsHiddenFromTheGameUntilItsRelease) {
  struct Case {
    const char* name;
    std::function<void(ScriptedInput&)> press, release;
  };
  const Vector2 point{50, 60};
  const Case cases[] = {
      {"finger", [&](ScriptedInput&) { input.QueueTouch(3, TouchAction::Down, point); },
       [&](ScriptedInput&) {
         input.QueueTouch(3, TouchAction::Down, point);  // a backend repeating itself
         input.QueueTouch(3, TouchAction::Move, point + Vector2{400, 0});
         input.QueueTouch(3, TouchAction::Up, point + Vector2{400, 0});
       }},
      {"left mouse button", [&](ScriptedInput& s) { s.MouseMove(point), s.MouseDown(0); },
       [](ScriptedInput& s) { s.MouseUp(0); }},
  };
  // Both cases press at x = 50, inside the region. The finger then moves to x = 450, which must
  // not hand it back to the game: where the press began decides.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    presses.clear();
    bool seen = false;
    c.press(script);
    runtime.Step();
    seen = seen || GameSeesPointer();
    runtime.Step();
    c.release(script);
    // The extra frames after the release would catch a release edge that reaches the game late.
    for (int frame = 0; frame < 3; ++frame) {
      runtime.Step();
      seen = seen || GameSeesPointer();
    }
    EXPECT_FALSE(seen);
    ASSERT_EQ(presses.size(), 1u) << "offered once, however long it is held";
    EXPECT_EQ(presses[0], point);
  }
  script.Tap({300, 60});
  runtime.Step();
  // One press is left from the mouse case, as the list is cleared at the start of each case, and
  // this tap adds the second.
  EXPECT_EQ(presses.size(), 2u);
  EXPECT_EQ(Input::TouchCount(), 1) << "a press the surface leaves reaches the game";
}

TEST_F(OverlayTest, WhileItTakesAllInputKeysAndPressesGoToItOnceAndNothingElseReachesTheGame) {
  script.KeyDown(KeyCode::A);
  runtime.Step();
  up = true;
  script.KeyDown(KeyCode::A);  // a repeat of a key held from before
  script.KeyDown(KeyCode::Escape);
  script.KeyDown(KeyCode::Escape);
  script.Tap({500, 400});
  input.QueueText("x");
  input.QueueScroll({0, 3});
  runtime.Step();
  // A went down before the overlay came up, so its repeat is not a new press, and the second
  // Escape is a repeat too.
  EXPECT_EQ(keys, (std::vector<KeyCode>{KeyCode::Escape}));
  EXPECT_EQ(presses, (std::vector<Vector2>{{500, 400}})) << "taken or not, every press is the overlay's";
  EXPECT_FALSE(Input::AnyKey() || Input::AnyKeyDown() || Input::GetKeyUp(KeyCode::A));
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_EQ(Input::InputString(), "");
  EXPECT_EQ(Input::MouseScrollDelta(), (Vector2{0, 0}));
}

TEST_F(OverlayTest, AStickHeldThroughItReadsRestUntilItComesBackToRest) {
  struct Step {
    bool overlayUp;
    const char* control;  // written whole or by one axis
    Vector2 value;
    float horizontal;  // what the game reads after the step
  };
  // The overlay goes down at the fourth step with the stick still at 0.6, so the game keeps
  // reading 0, even when the push grows to 0.8. Writing 0 to the x axis alone brings the whole
  // stick to rest, and only then does 0.7 get through.
  const Step steps[] = {
      {false, "leftStick", {1, 0}, 1},       {true, "leftStick", {1, 0}, 0},     {true, "leftStick", {0.6f, 0}, 0},
      {false, "leftStick", {0.6f, 0}, 0},    {false, "leftStick", {0.8f, 0}, 0}, {false, "leftStick/x", {0, 0}, 0},
      {false, "leftStick", {0.7f, 0}, 0.7f},
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    up = steps[i].overlayUp;
    script.GamepadStick(steps[i].control, steps[i].value);
    runtime.Step();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), steps[i].horizontal) << "step " << i;
    EXPECT_FLOAT_EQ(Gamepad::Current()->LeftStick().ReadVector2().x, steps[i].horizontal) << "step " << i;
  }
}

TEST_F(OverlayTest, ASurfaceThatThrowsIsLoggedAndTheGameKeepsItsInput) {
  input.SetOverlay({.takesAllInput = []() -> bool { throw std::runtime_error("sheet gone"); },
                    .takePress = [](Vector2) -> bool { throw std::runtime_error("no board"); },
                    .keyDown = nullptr});
  script.KeyDown(KeyCode::Space);
  script.Tap({10, 10});
  runtime.Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_EQ(Input::TouchCount(), 1);
  // One error comes from asking `takesAllInput` in the single step and one from offering the tap.
  // The empty `keyDown` adds none.
  EXPECT_EQ(errors.size(), 2u);
}

}  // namespace
