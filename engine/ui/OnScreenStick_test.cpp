/*
 * Drives the on-screen stick and button with simulated pointers and checks that input actions
 * bound to the same control paths see the result. Frames have to run after each pointer change
 * before values are read, since the events and the actions are handled there.
 */
#include "engine/ui/OnScreenStick.h"

#include <gtest/gtest.h>

#include "engine/input/InputAction.h"
#include "engine/ui/UITestFixture.h"

namespace Engine::UI {
namespace {

using Testing::UITest;

class OnScreenStickTest : public UITest {
 protected:
  void SetUp() override {
    canvas = MakeCanvas("Canvas");
    Events();
  }
  GameObject* canvas = nullptr;
};

TEST_F(OnScreenStickTest, DraggingTheStickMovesTheBoundActionAndTheHandle) {
  InputAction move("Move", InputActionType::Value, "<Gamepad>/leftStick");
  move.Enable();
  GameObject* area = MakeImage("Stick", canvas, {100, 100}, {200, 200});  // centre (200, 200)
  auto* stick = area->AddComponent<OnScreenStick>();
  stick->SetMovementRange(50);
  stick->SetDeadZone(0.1f);
  GameObject* knob = MakeImage("Knob", area, {0, 0}, {20, 20});
  auto* handle = RectTransform::Of(knob);
  // With anchors and pivot in the middle, the anchored position is the knob's offset from the
  // stick's centre, which is what the checks compare.
  handle->SetAnchorMin({0.5f, 0.5f});
  handle->SetAnchorMax({0.5f, 0.5f});
  handle->SetPivot({0.5f, 0.5f});
  stick->SetHandle(handle);

  // Pressing exactly at the centre starts the drag with no offset.
  Input().SetPointer(0, {200, 200}, true);
  runtime.Step();
  Input().SetPointer(0, {200, 240}, true);  // 40 of 50 up
  runtime.RunFrames(2);
  // 40 / 50 = 0.8 exactly, so the dead zone of 0.1 does not rescale values outside it.
  EXPECT_NEAR(stick->Value().y, 0.8f, 1e-5f);
  EXPECT_NEAR(move.ReadValue<Vector2>().y, 0.8f, 1e-5f);
  EXPECT_EQ(handle->AnchoredPosition(), Vector2(0, 40));

  // 3 / 50 = 0.06 is below 0.1, so the value is zero.
  Input().SetPointer(0, {200, 203}, true);  // inside the dead zone
  runtime.RunFrames(2);
  EXPECT_EQ(stick->Value(), Vector2(0, 0));

  // The offset of 100 is twice the range and is held to 50.
  Input().SetPointer(0, {300, 200}, true);  // past the range: full deflection, handle at the rim
  runtime.RunFrames(2);
  EXPECT_NEAR(stick->Value().x, 1, 1e-5f);
  EXPECT_EQ(handle->AnchoredPosition(), Vector2(50, 0));

  Input().RemovePointer(0);
  runtime.RunFrames(2);
  EXPECT_FALSE(stick->IsDragging());
  EXPECT_EQ(move.ReadValue<Vector2>(), Vector2(0, 0));
  EXPECT_EQ(handle->AnchoredPosition(), Vector2(0, 0));
}

TEST_F(OnScreenStickTest, OnScreenButtonHoldsItsControlWhilePressed) {
  InputAction jump("Jump", InputActionType::Button, "<Gamepad>/buttonSouth");
  jump.Enable();
  auto* button = MakeImage("Jump", canvas, {0, 0}, {100, 100})->AddComponent<OnScreenButton>();
  Input().SetPointer(0, {50, 50}, true);
  runtime.RunFrames(2);
  EXPECT_TRUE(button->IsPressed());
  EXPECT_TRUE(jump.IsPressed());
  // Removing the pointer must reach the button as a release, or the action would stay pressed.
  Input().RemovePointer(0);
  runtime.RunFrames(2);
  EXPECT_FALSE(jump.IsPressed());
}

}  // namespace
}  // namespace Engine::UI
