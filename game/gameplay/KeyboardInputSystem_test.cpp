/*
 * Holds simulated keys in a test level and checks the direction, sprint and jump that the keyboard
 * system reports. The first test runs a table of key combinations, the second follows Space
 * through press, hold, release and a second press.
 */
#include "game/gameplay/KeyboardInputSystem.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/gameplay/InputLayerTestLevel.h"

namespace Game::Scripts::InputSystems {
namespace {

using Engine::KeyCode;

// The movement is the expected direction after normalising, so a diagonal has 0.7071 on both axes.
struct KeysCase {
  const char* name;
  std::vector<KeyCode> held;
  Engine::Vector2 movement;
  bool sprint;
};

TEST(KeyboardInputSystem, KeysGiveAUnitDirectionAndShiftSprints) {
  // clang-format off
  const std::vector<KeysCase> cases = {
      {"nothing",           {},                                   {0, 0},             false},
      {"W alone",           {KeyCode::W},                         {0, 1},             false},
      {"W and D",           {KeyCode::W, KeyCode::D},             {0.70710678f, 0.70710678f}, false},
      {"S and A",           {KeyCode::S, KeyCode::A},             {-0.70710678f, -0.70710678f}, false},
      {"A and D cancel",    {KeyCode::A, KeyCode::D},             {0, 0},             false},
      {"D with Left Shift", {KeyCode::D, KeyCode::LeftShift},     {1, 0},             true},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new level for each case, so that no key stays held from the one before.
    Testing::InputLayerTestLevel level;
    for (KeyCode key : c.held) level.Key(key, true);
    level.Frames(1);
    const Engine::Vector2 movement = level.keyboard->MovementInput();
    // Compared with a tolerance because the diagonal values are rounded square roots.
    EXPECT_NEAR(movement.x, c.movement.x, 1e-5f);
    EXPECT_NEAR(movement.y, c.movement.y, 1e-5f);
    EXPECT_EQ(level.keyboard->SprintInput(), c.sprint);
    EXPECT_EQ(level.keyboard->GetInputSystemType(), InputSystemType::KeyboardMouse);
  }
}

TEST(KeyboardInputSystem, SpaceJumpsOnceOnThePressAndHoldsWhileDown) {
  Testing::InputLayerTestLevel level;
  int jumps = 0;
  level.keyboard->OnJumpInput().Add([&] { ++jumps; });
  level.Key(KeyCode::Space, true);
  // Space stays down for three frames, yet the event may come only once, while JumpInput keeps
  // reporting the held key.
  level.Frames(3);
  EXPECT_EQ(jumps, 1);
  EXPECT_TRUE(level.keyboard->JumpInput());
  level.Key(KeyCode::Space, false);
  level.Frames(1);
  EXPECT_FALSE(level.keyboard->JumpInput());
  // The key was released for a frame first, so this counts as a new press and brings the second
  // jump.
  level.Key(KeyCode::Space, true);
  level.Frames(1);
  EXPECT_EQ(jumps, 2);
}

}  // namespace
}  // namespace Game::Scripts::InputSystems
