/*
 * Runs the handler against a simulated pad: a stick value is queued, frames run so that the input
 * layer takes it in, and only then is UpdateInput called and its result read. The cases cover the
 * dead zone, a pad that appears after construction, and the choice between touch and gamepad in a
 * mixed handler.
 */
#include "game/gameplay/GamepadInputHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/input/Gamepad.h"
#include "game/gameplay/InputLayerTestLevel.h"
#include "game/gameplay/MixedInputHandler.h"
#include "game/gameplay/TouchInputHandler.h"

namespace Game::Scripts::InputSystems {
namespace {

struct StickCase {
  const char* name;
  Engine::Vector2 stick;
  bool turns;
};

// The length decides, not each axis: {0.12, 0.16} has length 0.2, which is not above the
// threshold, while {0.15, 0.2} has 0.25 and comes through unscaled.
TEST(GamepadInputHandler, TheRightStickTurnsTheCameraOnlyOutsideItsDeadZone) {
  // clang-format off
  const std::vector<StickCase> cases = {
      {"at rest",            {0, 0},          false},
      {"length 0.18",        {0.1f, 0.15f},   false},
      {"length 0.2",         {0.12f, 0.16f},  false},
      {"length 0.25",        {0.15f, 0.2f},   true},
      {"full left",          {-1, 0},         true},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Testing::InputLayerTestLevel level;
    Engine::Gamepad& pad = level.input().AddDevice<Engine::Gamepad>("Pad");
    // Built after the pad is added, so the constructor already finds one and no retry is needed.
    GamepadInputHandler handler(100);
    level.input().QueueControlValue(pad, "rightStick", c.stick);
    level.Frames(2);
    handler.UpdateInput();
    EXPECT_EQ(handler.IsDragging(), c.turns);
    EXPECT_EQ(handler.GetInputDelta(), c.turns ? c.stick : Engine::Vector2(0, 0));
  }
}

TEST(GamepadInputHandler, APadPluggedInLaterIsFoundAtTheNextLookFiveSecondsOn) {
  Testing::InputLayerTestLevel level;
  GamepadInputHandler handler(100);
  Engine::Gamepad& pad = level.input().AddDevice<Engine::Gamepad>("Pad");
  level.input().QueueControlValue(pad, "rightStick", {1, 0});
  level.Frames(2);
  // Only two frames have passed since the constructor's failed look, so this call does not look
  // again.
  handler.UpdateInput();
  EXPECT_FALSE(handler.IsDragging());
  level.Frames(5 * 60);
  // This call makes the action; the frames after it run before the next call reads the stick.
  handler.UpdateInput();
  level.Frames(2);
  handler.UpdateInput();
  EXPECT_TRUE(handler.IsDragging());
}

TEST(MixedInputHandler, TheDeviceThatMovesTheViewSpeaksForTheCamera) {
  Testing::InputLayerTestLevel level;
  Engine::Gamepad& pad = level.input().AddDevice<Engine::Gamepad>("Pad");
  MixedInputHandler mixed({std::make_shared<TouchInputHandler>(2), std::make_shared<GamepadInputHandler>(100)});
  EXPECT_EQ(mixed.RotationSpeed(), 2);  // the first handler's before any is used
  level.input().QueueControlValue(pad, "rightStick", {0, 0.5f});
  level.Frames(2);
  mixed.UpdateInput();
  EXPECT_TRUE(mixed.IsDragging());
  EXPECT_EQ(mixed.GetInputDelta(), Engine::Vector2(0, 0.5f));
  EXPECT_EQ(mixed.GetInputSystemType(), InputSystemType::Gamepad);
  EXPECT_EQ(mixed.RotationSpeed(), 100);
}

}  // namespace
}  // namespace Game::Scripts::InputSystems
