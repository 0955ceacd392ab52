#include "framework/game/IntRange.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Runtime.h"

using Game::Scripts::DataTypes::IntRange;

TEST(IntRangeTest, DefaultDrawIncludesMaxAndLastExclusiveLeavesItOut) {
  Engine::RuntimeOptions options;
  options.seed = 11;
  Engine::Runtime runtime(options);
  std::set<int> inclusive, exclusive;
  for (int i = 0; i < 500; ++i) {
    inclusive.insert(IntRange(1, 3).GetRandom());
    exclusive.insert(IntRange(1, 3).GetRandom(true));
  }
  EXPECT_EQ(inclusive, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(exclusive, (std::set<int>{1, 2}));
  EXPECT_EQ(IntRange(4, 4).GetRandom(), 4);
}
