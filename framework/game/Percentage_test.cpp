/*
 * Pins down the percent arithmetic with small numbers that can be checked by hand. Scalars come
 * first, including results outside 0..100 and divisions by zero; then vectors and colours,
 * component by component or as a mean; last the two colour shifts with amounts inside and outside
 * their clamp.
 */
#include "framework/game/Percentage.h"

#include <gtest/gtest.h>

#include <cmath>

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;
using Game::Scripts::Extensions::Percentage;

TEST(PercentageTest, ScalarPercentsAreUnclampedAndUnguarded) {
  const struct {
    const char* what;
    float actual, expected;
  } cases[] = {
      {"GetPercent(200, 50)", Percentage::GetPercent(200, 50), 100},
      {"AddPercent(200, 50)", Percentage::AddPercent(200, 50), 300},
      {"AddPercent(10, -150)", Percentage::AddPercent(10, -150), -5},
      {"RemovePercent(200, 25)", Percentage::RemovePercent(200, 25), 150},
      {"GetPercentByTarget(200, 50)", Percentage::GetPercentByTarget(200, 50), 25},
      {"GetPercentBetween(10, 20, 15)", Percentage::GetPercentBetween(10, 20, 15), 50},
      {"GetPercentBetween(10, 20, 30)", Percentage::GetPercentBetween(10, 20, 30), 200},
  };
  // EXPECT_FLOAT_EQ allows a few units in the last place, so the order of division and
  // multiplication may leave a rounding error.
  for (const auto& c : cases) EXPECT_FLOAT_EQ(c.actual, c.expected) << c.what;
  EXPECT_TRUE(std::isinf(Percentage::GetPercentByTarget(0, 5)));
  // isinf accepts either sign, so the sign is checked apart: 5 / 0 is positive infinity.
  EXPECT_GT(Percentage::GetPercentByTarget(0, 5), 0);
  // 0 / 0 is NaN, which equals nothing, itself included; only isnan can test for it.
  EXPECT_TRUE(std::isnan(Percentage::GetPercentBetween(3, 3, 3)));
}

TEST(PercentageTest, VectorsAndColoursWorkPerComponentAndMeanOverAxes) {
  EXPECT_EQ(Percentage::GetPercent(Vector2(100, 200), 10), Vector2(10, 20));
  EXPECT_EQ(Percentage::AddPercent(Vector3(100, 200, 0), 10), Vector3(110, 220, 0));
  EXPECT_EQ(Percentage::RemovePercent(Vector3(100, 200, 300), 50), Vector3(50, 100, 150));
  // Colours include alpha.
  EXPECT_EQ(Percentage::GetPercent(Color{1, 0.5f, 0, 0.8f}, 50), (Color{0.5f, 0.25f, 0, 0.4f}));
  EXPECT_EQ(Percentage::RemovePercent(Color{1, 1, 1, 1}, 50), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
  // x is at 50 percent and y at 100, so the mean is 75.
  EXPECT_FLOAT_EQ(Percentage::GetPercentByTarget(Vector2(100, 200), Vector2(50, 200)), 75);
  EXPECT_FLOAT_EQ(Percentage::GetPercentByTarget(Vector3(100, 100, 100), Vector3(10, 20, 30)), 20);
  // Progress is 50 on x and 100 on y, again a mean of 75.
  EXPECT_FLOAT_EQ(Percentage::GetPercentBetween(Vector2(0, 0), Vector2(10, 10), Vector2(5, 10)), 75);
  // The axes stand at 0, 50 and 100 percent.
  EXPECT_FLOAT_EQ(Percentage::GetPercentBetween(Vector3(0, 0, 0), Vector3(10, 10, 10), Vector3(0, 5, 10)), 50);
}

TEST(PercentageTest, DarkerAndLighterClampTheAmountAndKeepAlpha) {
  // Four different values, so a swapped channel or a changed alpha shows up.
  const Color c{0.4f, 0.6f, 0.8f, 0.3f};
  const struct {
    const char* what;
    Color actual, expected;
  } cases[] = {
      {"Darker 150 is black", Percentage::Darker(c, 150), {0, 0, 0, 0.3f}},
      {"Darker -20 is unchanged", Percentage::Darker(c, -20), c},
      {"Darker 50 halves", Percentage::Darker(c, 50), {0.2f, 0.3f, 0.4f, 0.3f}},
      {"Lighter 100 is white", Percentage::Lighter(c, 100), {1, 1, 1, 0.3f}},
      {"Lighter 50 halves the gap", Percentage::Lighter(c, 50), {0.7f, 0.8f, 0.9f, 0.3f}},
      {"Lighter -5 is unchanged", Percentage::Lighter(c, -5), c},
  };
  for (const auto& k : cases) {
    // Scaling and adding floats may miss the decimal result by a rounding step, hence the
    // tolerance.
    EXPECT_NEAR(k.actual.r, k.expected.r, 1e-6f) << k.what;
    EXPECT_NEAR(k.actual.g, k.expected.g, 1e-6f) << k.what;
    EXPECT_NEAR(k.actual.b, k.expected.b, 1e-6f) << k.what;
    // Alpha is passed through without arithmetic, so it must match exactly.
    EXPECT_EQ(k.actual.a, k.expected.a) << k.what;
  }
}
