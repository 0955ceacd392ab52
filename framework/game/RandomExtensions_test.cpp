/*
 * Counts hits over 10000 seeded draws per percent and checks them against a band, exact at the
 * ends.
 */
#include "framework/game/RandomExtensions.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"

using Game::Scripts::Extensions::RandomExtensions;

TEST(RandomExtensionsTest, ChanceIsNeverAtZeroAlwaysAtHundredAndProportionalBetween) {
  Engine::RuntimeOptions options;
  options.seed = 5;
  Engine::Runtime runtime(options);
  // At 50 percent the expected 5000 hits have a standard deviation of 50, so the band reaches six
  // deviations each way.
  const struct {
    int percent;
    int minHits, maxHits;  // of 10000 draws
  } cases[] = {{-5, 0, 0}, {0, 0, 0}, {1, 50, 150}, {50, 4700, 5300}, {100, 10000, 10000}, {250, 10000, 10000}};
  for (const auto& c : cases) {
    int hits = 0;
    for (int i = 0; i < 10000; ++i) hits += RandomExtensions::Chance(c.percent);
    EXPECT_GE(hits, c.minHits) << c.percent;
    EXPECT_LE(hits, c.maxHits) << c.percent;
  }
}
