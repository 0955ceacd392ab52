/*
 * Runs StickFor, a static function, over a table of directions, camera axes and gravities, so no
 * scene, camera object or input device has to be set up.
 */
#include "game/gameplay/ScriptedSteering.h"

#include <gtest/gtest.h>

#include <cmath>

using Engine::Vector2;
using Engine::Vector3;
using Game::Scripts::Character::ScriptedSteering;

// The stick must move the character the way the movement reads it: right * x + forward * y,
// both taken across gravity.
TEST(ScriptedSteering, TheStickWalksTowardsThePointAsTheCameraSeesIt) {
  struct Case {
    const char* name;
    Vector3 direction, right, forward, gravity;
    Vector2 stick;
  };
  // About 0.7071, the component of a unit diagonal. In the height case {3, 4, 3} loses its y
  // across gravity, and {3, 0, 3} scaled to length 1 is {half, 0, half}. The tilted camera's
  // forward likewise flattens to {0, 0, 0.6} and becomes {0, 0, 1}.
  const float half = std::sqrt(0.5f);
  // clang-format off
  const Case cases[] = {
      {"straight ahead",                {0, 0, 5},  {1, 0, 0},  {0, 0, 1},      {0, -9.8f, 0}, {0, 1}},
      {"to the left",                   {-2, 0, 0}, {1, 0, 0},  {0, 0, 1},      {0, -9.8f, 0}, {-1, 0}},
      {"height is ignored",             {3, 4, 3},  {1, 0, 0},  {0, 0, 1},      {0, -9.8f, 0}, {half, half}},
      {"a camera tilted down",          {0, 0, 1},  {1, 0, 0},  {0, -0.8f, 0.6f}, {0, -9.8f, 0}, {0, 1}},
      {"a camera turned half right",    {0, 0, 1},  {half, 0, -half}, {half, 0, half}, {0, -9.8f, 0}, {-half, half}},
      {"gravity towards +x",            {0, 0, 2},  {0, 0, 1},  {0, 1, 0},      {9.8f, 0, 0},  {1, 0}},
      {"straight along gravity",        {0, -3, 0}, {1, 0, 0},  {0, 0, 1},      {0, -9.8f, 0}, {0, 0}},
  };
  // clang-format on
  for (const Case& c : cases) {
    const Vector2 stick = ScriptedSteering::StickFor(c.direction, c.right, c.forward, c.gravity);
    EXPECT_NEAR(stick.x, c.stick.x, 1e-4f) << c.name;
    EXPECT_NEAR(stick.y, c.stick.y, 1e-4f) << c.name;
  }
}
