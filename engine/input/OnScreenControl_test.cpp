/*
 * Runs on-screen controls through the whole input system: a value is queued, a runtime step
 * applies it, and an action bound to the same path reports the result. The paths that cannot be
 * fed are covered as well.
 */
#include "engine/input/OnScreenControl.h"

#include "engine/input/Gamepad.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputTestFixture.h"
#include "engine/input/OnScreenJoystick.h"

using namespace Engine;
using Engine::Testing::InputTest;

TEST_F(InputTest, OnScreenButtonPressesTheActionBoundToItsControl) {
  InputAction jump("Jump", InputActionType::Button, "<Gamepad>/buttonSouth");
  jump.Enable();
  OnScreenControl button("<Gamepad>/buttonSouth");
  ASSERT_TRUE(button.IsValid());
  // Sending only queues the value, so the action sees the press after the next Step.
  button.PointerDown();
  runtime.Step();
  EXPECT_TRUE(jump.WasPressedThisFrame());
  ASSERT_NE(Gamepad::Current(), nullptr);
  EXPECT_EQ(Gamepad::Current()->Name(), "OnScreenGamepad");
  button.PointerUp();
  runtime.Step();
  EXPECT_TRUE(jump.WasReleasedThisFrame());
  EXPECT_EQ(Gamepad::All().size(), 1u);  // one virtual pad however often it is pressed
}

TEST_F(InputTest, OnScreenStickFeedsAStickControl) {
  InputAction move("Move", InputActionType::Value, "<Gamepad>/leftStick");
  move.Enable();
  OnScreenJoystick stick({.radius = 50, .deadZone = 0.1f});
  OnScreenControl feed("<Gamepad>/leftStick");
  // The press lands on the centre and the drag goes 40 pixels up. With radius 50 that is 40 / 50 =
  // 0.8, well past the dead zone of 0.1.
  stick.PointerDown({100, 100}, {100, 100});
  stick.Drag({100, 140});
  feed.SendValue(stick.Value());
  runtime.Step();
  EXPECT_NEAR(move.ReadValue<Vector2>().y, 0.8f, 1e-5);
}

TEST_F(InputTest, OnScreenControlRejectsPathsItCannotFeed) {
  for (const char* path : {"<Gamepad>/nothing", "buttonSouth", "<Touchscreen>/press"}) {
    OnScreenControl control(path);
    EXPECT_FALSE(control.IsValid()) << path;
    // Sending through an invalid control does nothing, so no virtual gamepad may appear, and the
    // error count stays at one per path.
    control.PointerDown();
  }
  runtime.Step();
  EXPECT_EQ(Gamepad::Current(), nullptr);
  EXPECT_EQ(errors.size(), 3u);
}
