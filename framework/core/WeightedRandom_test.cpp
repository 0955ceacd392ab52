/*
 * Checks the weighted draw from table to result, then the shuffled list. Table building and Search
 * are tested with fixed values and need no engine, while the tests that draw or shuffle first
 * create a Runtime with a fixed seed, so their results repeat from run to run.
 */
#include "framework/core/WeightedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "engine/core/Runtime.h"
#include "framework/core/RandomList.h"

using ORBEX::WeightedRandom;

TEST(WeightedRandom, LookupsAreCumulativeNormalisedWeights) {
  std::vector<float> lookups = WeightedRandom::CalcLookups({1, 1, 2});
  ASSERT_EQ(lookups.size(), 3u);
  EXPECT_FLOAT_EQ(lookups[0], 0.25f);
  EXPECT_FLOAT_EQ(lookups[1], 0.5f);
  EXPECT_FLOAT_EQ(lookups[2], 1);
  EXPECT_EQ(WeightedRandom::CalcLookups({0, 0}), (std::vector<float>{0, 0}));  // no division by zero
}

TEST(WeightedRandom, SearchGivesTheFirstEntryReachingTheValueAndNeverAZeroWeight) {
  struct Case {
    const char* name;
    std::vector<float> weights;
    float v;
    int expected;
  };
  // Weights {1, 1, 2} give the table 0.25, 0.5, 1, so 0.3 falls in index 1 and 0.6 in index 2. For
  // {1, 0, 1} the value 0.5 also matches the zero entry, and the result moves on to index 2.
  const std::vector<Case> cases = {
      {"inside the second", {1, 1, 2}, 0.3f, 1},
      {"inside the third", {1, 1, 2}, 0.6f, 2},
      {"the very bottom", {1, 1, 2}, 0, 0},
      {"the very top", {1, 1, 2}, 1, 2},
      {"above the top by rounding", {1, 1, 2}, 1.0001f, 2},
      {"exact hit on a zero weight's boundary", {1, 0, 1}, 0.5f, 2},
      {"a leading zero weight at 0", {0, 1}, 0, 1},
      {"trailing zero weights at the top", {1, 0, 0}, 1, 0},
      {"one element", {3}, 0.7f, 0},
      {"one zero element", {0}, 0.2f, -1},
      {"all zero", {0, 0, 0}, 0.5f, -1},
      {"empty", {}, 0.5f, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WeightedRandom::Search(WeightedRandom::CalcLookups(c.weights), c.v), c.expected);
  }
}

TEST(WeightedRandom, DrawsFollowTheWeights) {
  Engine::RuntimeOptions options;
  options.seed = 11;
  Engine::Runtime runtime(options);
  EXPECT_EQ(WeightedRandom::PrecalculatedRandomW({}), -1);
  EXPECT_EQ(WeightedRandom::PrecalculatedRandomW({1}), 0);
  EXPECT_EQ(WeightedRandom::RandomW({0, 0}), -1);
  std::map<int, int> counts;
  const int draws = 20000;
  for (int i = 0; i < draws; ++i) ++counts[WeightedRandom::RandomW({1, 0, 1, 2})];
  // The weights sum to 4, so the expected shares are 0.25, 0, 0.25 and 0.5.
  EXPECT_EQ(counts.count(1), 0u) << "a zero weight is never drawn";
  EXPECT_NEAR(counts[0] / double(draws), 0.25, 0.02);
  EXPECT_NEAR(counts[2] / double(draws), 0.25, 0.02);
  EXPECT_NEAR(counts[3] / double(draws), 0.5, 0.02);
}

TEST(RandomList, CyclesOneShuffledOrderUntilTheSizeChangesByTwo) {
  Engine::RuntimeOptions options;
  options.seed = 5;
  Engine::Runtime runtime(options);
  ORBEX::RandomList<char> empty;
  // With nothing to return, the list gives a default value instead of failing.
  EXPECT_EQ(empty.Get(), '\0');

  ORBEX::RandomList<char> list(std::vector<char>{'a', 'b', 'c'});
  // Braces evaluate their elements from left to right, so this vector keeps the order of the
  // calls.
  std::vector<char> first{list.Get(), list.Get(), list.Get()};
  EXPECT_EQ(std::set<char>(first.begin(), first.end()), (std::set<char>{'a', 'b', 'c'}));
  for (int round = 0; round < 3; ++round)
    for (char expected : first) EXPECT_EQ(list.Get(), expected);

  // One more element: no reshuffle, the order goes on over the grown list.
  std::vector<char> shuffled(list.begin(), list.end());
  list.push_back('d');
  // Read before Get, which moves the position; the modulo by 4 covers the wrap at the grown size.
  int at = list.Index();
  EXPECT_EQ(list.Get(), list[static_cast<std::size_t>((at + 1) % 4)]);
  EXPECT_TRUE(std::equal(shuffled.begin(), shuffled.end(), list.begin()));
  // Two away from the count at the shuffle (3): the next call reshuffles and starts over.
  list.push_back('e');
  list.Get();
  EXPECT_EQ(list.Index(), 1);

  ORBEX::RandomList<int> one(std::vector<int>{7});
  // A single element has to come back every time, also after a forced shuffle.
  EXPECT_EQ(one.Get(), 7);
  EXPECT_EQ(one.Get(), 7);
  one.ForceShuffle();
  EXPECT_EQ(one.Get(), 7);
}
