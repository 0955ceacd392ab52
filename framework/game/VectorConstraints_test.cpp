/*
 * Checks Apply against a table of lock combinations: none, one, two and all three axes.
 */
#include "framework/game/VectorConstraints.h"

#include <gtest/gtest.h>

using Game::Scripts::DataTypes::VectorConstraints;

// The six input numbers all differ, so a component taken from the wrong vector or the wrong axis
// shows up in the result.
TEST(VectorConstraintsTest, LockedAxesKeepFromAndFreeAxesTakeTo) {
  const struct {
    VectorConstraints constraints;
    Engine::Vector3 expected;
  } cases[] = {
      {{true, false, true}, {1, 5, 3}},
      {{false, false, false}, {4, 5, 6}},
      {{true, true, true}, {1, 2, 3}},
      {{false, true, false}, {4, 2, 6}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.constraints.Apply({1, 2, 3}, {4, 5, 6}), c.expected)
        << c.constraints.lockX << c.constraints.lockY << c.constraints.lockZ;
}
