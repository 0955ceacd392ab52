/*
 * Draws many times from small ranges on a seeded runtime, gathers the results in a set and
 * compares whole sets, so a missing value fails as surely as a stray one.
 */
#include "framework/game/IntRange.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "engine/core/Runtime.h"

using Game::Scripts::DataTypes::IntRange;

TEST(IntRangeTest, DefaultDrawIncludesMaxAndLastExclusiveLeavesItOut) {
  Engine::RuntimeOptions options;
  options.seed = 11;
  // Must exist before the first draw: the inclusive path takes its generator from
  // Runtime::Current().
  Engine::Runtime runtime(options);
  std::set<int> inclusive, exclusive;
  for (int i = 0; i < 500; ++i) {
    inclusive.insert(IntRange(1, 3).GetRandom());
    exclusive.insert(IntRange(1, 3).GetRandom(true));
  }
  EXPECT_EQ(inclusive, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(exclusive, (std::set<int>{1, 2}));
  // Max <= Min returns Min at once, without a draw.
  EXPECT_EQ(IntRange(4, 4).GetRandom(), 4);
}

TEST(IntRangeTest, DrawsReachTheExtremesOfIntWithoutOverflow) {
  Engine::RuntimeOptions options;
  options.seed = 5;
  Engine::Runtime runtime(options);
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  struct Row {
    IntRange range;
    bool lastExclusive;
    std::set<int> expected;
  };
  // Ranges of three values at either end of int. The inclusive rows ending at kMax are the ones
  // where a computed Max + 1 would overflow.
  const Row rows[] = {
      {IntRange(kMax - 2, kMax), false, {kMax - 2, kMax - 1, kMax}},
      {IntRange(kMax - 2, kMax), true, {kMax - 2, kMax - 1}},
      {IntRange(kMax, kMax), false, {kMax}},
      {IntRange(kMin, kMin + 2), false, {kMin, kMin + 1, kMin + 2}},
      {IntRange(kMin, kMin + 2), true, {kMin, kMin + 1}},
      {IntRange(kMin, kMin), false, {kMin}},
  };
  for (const Row& row : rows) {
    std::set<int> drawn;
    for (int i = 0; i < 300; ++i) drawn.insert(row.range.GetRandom(row.lastExclusive));
    EXPECT_EQ(drawn, row.expected) << row.range.Min << ".." << row.range.Max << (row.lastExclusive ? " exclusive" : "");
  }
}
