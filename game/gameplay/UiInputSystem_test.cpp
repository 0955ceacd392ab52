/*
 * Plays scripted touches on the on-screen controls of a test level and checks what the input
 * system then reports: a movement vector, a jump event and a sprint flag. Each touch is followed
 * by two frames before a value is read, so the controls have seen it by then.
 */
#include "game/gameplay/UiInputSystem.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/gameplay/InputLayerTestLevel.h"

namespace Game::Scripts::InputSystems {
namespace {

using Engine::TouchAction;

struct StickCase {
  const char* name;
  Engine::Vector2 push;  // the joystick's value
  Engine::Vector2 movement;
};

TEST(UiInputSystem, EachJoystickAxisBeyondAThirdSnapsToFull) {
  // clang-format off
  const std::vector<StickCase> cases = {
      {"slanted up",        {0.2f, 0.9f},   {0.2f, 1.0f}},
      {"both past",         {-0.5f, 0.31f}, {-1.0f, 1.0f}},
      {"at the threshold",  {0.3f, -0.3f},  {0.3f, -0.3f}},
      {"small",             {0.15f, 0.0f},  {0.15f, 0.0f}},
      {"down left",         {-0.2f, -0.8f}, {-0.2f, -1.0f}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The finger is not lifted at the end of a case, so each case needs a level of its own.
    Testing::InputLayerTestLevel level;
    // The joystick's centre is at (170, 170) and a full push 90 px away.
    level.Touch(1, TouchAction::Down, {170, 170});
    level.Frames(2);
    // For "slanted up" the finger goes to (188, 251).
    level.Touch(1, TouchAction::Move, {170 + c.push.x * 90, 170 + c.push.y * 90});
    level.Frames(2);
    const Engine::Vector2 movement = level.ui->MovementInput();
    EXPECT_NEAR(movement.x, c.movement.x, 1e-4f);
    EXPECT_NEAR(movement.y, c.movement.y, 1e-4f);
  }
}

TEST(UiInputSystem, JumpFiresOnThePressAndSprintHoldsUntilTheFingerLifts) {
  Testing::InputLayerTestLevel level;
  int jumps = 0;
  level.ui->OnJumpInput().Add([&] { ++jumps; });

  level.Touch(2, TouchAction::Down, {1150, 130});
  level.Frames(2);
  EXPECT_EQ(jumps, 1);  // on the press, before any release
  // A jump is reported by the event alone, even with the finger still down.
  EXPECT_FALSE(level.ui->JumpInput());
  level.Touch(2, TouchAction::Up, {1150, 130});
  level.Frames(2);
  EXPECT_EQ(jumps, 1);

  level.Touch(3, TouchAction::Down, {960, 100});
  level.Frames(2);
  EXPECT_TRUE(level.ui->SprintInput());
  level.Touch(3, TouchAction::Up, {960, 100});
  level.Frames(2);
  EXPECT_FALSE(level.ui->SprintInput());

  level.Touch(3, TouchAction::Down, {960, 100});
  level.Frames(2);
  // Finger 3 is still down, so only the reset can clear the flag.
  level.ui->ResetInput();  // what a game over does mid-press
  EXPECT_FALSE(level.ui->SprintInput());
}

}  // namespace
}  // namespace Game::Scripts::InputSystems
