/*
 * Plays scripted touches and gamepad input through whole frames and checks what game code reads
 * back. A test queues steps on script, then runtime.Step() runs one frame, after which the
 * touchscreen controls, the polled Input calls or the gamepad show the result. Edges and phases
 * describe the frame just stepped, so the checks must sit between the steps.
 */
#include "engine/input/ScriptedInput.h"

#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/InputTestFixture.h"
#include "engine/input/Touchscreen.h"

using namespace Engine;
using Engine::Testing::InputTest;

TEST_F(InputTest, TapIsOneFrameDownAndTheNextUp) {
  script.Tap({40, 60});
  EXPECT_TRUE(script.Busy());
  runtime.Step();
  const TouchControl& primary = Touchscreen::Current()->PrimaryTouch();
  EXPECT_TRUE(primary.Press().WasPressedThisFrame());
  EXPECT_EQ(primary.Position().ReadVector2(), (Vector2{40, 60}));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  // Touchscreen::Apply refuses a lift in the frame the finger went down, so press and release need
  // two frames.
  runtime.Step();
  EXPECT_TRUE(primary.Press().WasReleasedThisFrame());
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_FALSE(script.Busy());
  // The ended touch still counts in its own frame; the next Sample drops it.
  runtime.Step();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, DragMovesInAStraightLineOverItsSecondsThenLifts) {
  // 0.1 s at 0.02 s a frame: down, five moves of 20 px, up.
  script.Drag({0, 0}, {100, 50}, 0.1f);
  std::vector<TouchPhase> phases;
  std::vector<float> xs;
  while (script.Busy() || Input::TouchCount() > 0) {
    runtime.Step();
    // The ended touch keeps the loop going for one more frame, in which no touch is left to
    // record.
    if (Input::TouchCount() == 0) break;
    phases.push_back(Input::GetTouch(0).phase);
    xs.push_back(Input::GetTouch(0).position.x);
  }
  using P = TouchPhase;
  EXPECT_EQ(phases, (std::vector<P>{P::Began, P::Moved, P::Moved, P::Moved, P::Moved, P::Moved, P::Ended}));
  ASSERT_EQ(xs.size(), 7u);
  for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(xs[i], 20.0f * i, 1e-3) << i;
  EXPECT_EQ(Input::GetTouch(0).startPosition, (Vector2{0, 0}));
}

TEST_F(InputTest, ZeroSecondDragStillBeginsMovesAndEnds) {
  script.Drag({10, 10}, {30, 10}, 0.0f);
  runtime.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  runtime.Step();
  // With no time to spread it over, the whole 30 - 10 = 20 px falls into one move.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{20, 0}));
  runtime.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputTest, TwoTapsOverlapAsTwoFingers) {
  script.Tap({1, 1});
  script.Tap({2, 2});
  runtime.Step();
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_NE(Input::GetTouch(0).fingerId, Input::GetTouch(1).fingerId);
}

TEST_F(InputTest, GamepadStepsAttachAScriptedGamepadOnFirstUse) {
  EXPECT_EQ(Gamepad::Current(), nullptr);
  EXPECT_TRUE(script.GamepadControl("buttonSouth", 1));
  EXPECT_TRUE(script.GamepadControl("dpad/left", 1));
  EXPECT_TRUE(script.GamepadControl("rightStick/y", -0.5f));
  runtime.Step();
  Gamepad* pad = Gamepad::Current();
  ASSERT_NE(pad, nullptr);
  EXPECT_TRUE(pad->ButtonSouth().WasPressedThisFrame());
  EXPECT_EQ(pad->Dpad().ReadVector2(), (Vector2{-1, 0}));
  EXPECT_EQ(pad->RightStick().ReadVector2(), (Vector2{0, -0.5f}));
  // Takes effect at once, with no frame stepped in between.
  script.DisconnectGamepad();
  EXPECT_EQ(Gamepad::Current(), nullptr);
}

TEST(ScriptedInputNamesTest, MouseButtonNames) {
  struct Row {
    const char* text;
    bool ok;
    int button;
  };
  for (const Row& row : {Row{"left", true, 0}, Row{"Right", true, 1}, Row{"2", true, 2}, Row{"3", false, 0},
                         Row{"", false, 0}, Row{"back", false, 0}}) {
    // Starts at -1 so that a parser that leaves it unset cannot pass for the left button, 0.
    int button = -1;
    EXPECT_EQ(TryParseMouseButton(row.text, button), row.ok) << row.text;
    if (row.ok) {
      EXPECT_EQ(button, row.button) << row.text;
    }
  }
}
