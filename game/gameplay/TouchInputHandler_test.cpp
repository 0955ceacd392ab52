/*
 * Plays scripted touches on a test level and checks which finger the handler follows and when it
 * counts as dragging.
 */
#include "game/gameplay/TouchInputHandler.h"

#include <gtest/gtest.h>

#include "game/gameplay/InputLayerTestLevel.h"

namespace Game::Scripts::InputSystems {
namespace {

using Engine::TouchAction;

class TouchCamera : public ::testing::Test {
 protected:
  // The level must advance first: the handler reads the touches of the frame just run.
  void Frame() {
    level.Frames(1);
    handler.UpdateInput();
  }

  Testing::InputLayerTestLevel level;
  TouchInputHandler handler{2};
};

TEST_F(TouchCamera, AFingerThatWentDownOnTheControlsNeverTurnsTheCamera) {
  level.Touch(1, TouchAction::Down, {170, 170});  // the joystick
  Frame();
  // The finger goes from x = 600 to 760 in steps of 40, long past its Began phase, so no drag may
  // start.
  for (int i = 0; i < 5; ++i) {
    level.Touch(1, TouchAction::Move, {600.0f + 40 * i, 400});  // dragged off it
    Frame();
    EXPECT_FALSE(handler.IsDragging());
  }
}

TEST_F(TouchCamera, ASecondFingerOffTheUiDragsWhileTheJoystickIsHeld) {
  level.Touch(1, TouchAction::Down, {170, 170});
  Frame();
  level.Touch(2, TouchAction::Down, {700, 400});
  Frame();
  EXPECT_TRUE(handler.IsDragging());
  EXPECT_EQ(handler.FollowedTouch(), 2);
  level.Touch(2, TouchAction::Move, {730, 390});
  Frame();
  // From (700, 400) to (730, 390) is a movement of (30, -10).
  EXPECT_EQ(handler.GetInputDelta(), Engine::Vector2(30, -10));
  level.Touch(2, TouchAction::Up, {730, 390});
  Frame();
  EXPECT_FALSE(handler.IsDragging());
  EXPECT_EQ(handler.FollowedTouch(), TouchInputHandler::NoTouch);
}

}  // namespace
}  // namespace Game::Scripts::InputSystems
