/*
 * Checks the float range in two ways: a table of exact results for empty, normal and reversed
 * ranges, and a sampling test for the random member. Each table row names an operation, which
 * Evaluate turns into the matching call.
 */
#include "framework/game/FloatRange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Runtime.h"

using Game::Scripts::DataTypes::FloatRange;

namespace {

enum class Op { Distance, Lerp, InverseLerp, Delta };

struct Case {
  FloatRange range;
  Op op;
  // Ignored by Distance, whose rows pass 0.
  float argument;
  float expected;
};

float Evaluate(const Case& c) {
  switch (c.op) {
    case Op::Distance: return c.range.GetDistance();
    case Op::Lerp: return c.range.Lerp(c.argument);
    case Op::InverseLerp: return c.range.InverseLerp(c.argument);
    case Op::Delta: return c.range.GetDelta(c.argument);
  }
  // Reached when no case matches. NaN equals nothing, so such a row fails instead of passing by
  // chance.
  return std::numeric_limits<float>::quiet_NaN();
}

const char* Name(Op op) {
  switch (op) {
    case Op::Distance: return "GetDistance";
    case Op::Lerp: return "Lerp";
    case Op::InverseLerp: return "InverseLerp";
    case Op::Delta: return "GetDelta";
  }
  return "?";
}

}  // namespace

TEST(FloatRangeTest, MembersFollowTheirRulesOnEmptyNormalAndReversedRanges) {
  // Worked example for GetDelta on {10, 0}, whose width is -10. For 12 the offset 2 is not below 0
  // but exceeds -10, so it becomes -10 and the result is 1. For 7.5 the offset -2.5 is below 0 and
  // the result is 0.
  const Case cases[] = {
      // An empty range: no division happens.
      {{2, 2}, Op::InverseLerp, 5, 0},
      {{2, 2}, Op::Delta, 5, 1},
      {{2, 2}, Op::Lerp, 0.7f, 2},
      {{2, 2}, Op::Distance, 0, 0},
      // A normal range clamps both ways.
      {{0, 10}, Op::Lerp, 1.5f, 10},
      {{0, 10}, Op::Lerp, -1, 0},
      {{0, 10}, Op::Lerp, 0.25f, 2.5f},
      {{0, 10}, Op::InverseLerp, 15, 1},
      {{0, 10}, Op::InverseLerp, -3, 0},
      {{0, 10}, Op::InverseLerp, 2.5f, 0.25f},
      {{0, 10}, Op::Delta, 4, 0.4f},
      {{0, 10}, Op::Delta, -4, 0},
      {{0, 10}, Op::Delta, 40, 1},
      // Reversed: distance and lerps work, the delta's clamp order makes it a step at Min.
      {{10, 0}, Op::Distance, 0, 10},
      {{10, 0}, Op::Lerp, 0.25f, 7.5f},
      {{10, 0}, Op::InverseLerp, 7.5f, 0.25f},
      {{10, 0}, Op::Delta, 10, 1},
      {{10, 0}, Op::Delta, 12, 1},
      {{10, 0}, Op::Delta, 7.5f, 0},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(Evaluate(c), c.expected)
        << Name(c.op) << "(" << c.argument << ") on [" << c.range.Min << ", " << c.range.Max << "]";
}

TEST(FloatRangeTest, RandomStaysInsideTheClosedRangeEitherWayRound) {
  Engine::RuntimeOptions options;
  options.seed = 7;
  Engine::Runtime runtime(options);
  EXPECT_EQ(FloatRange(2, 2).GetRandom(), 2);
  for (FloatRange range : {FloatRange(-1, 3), FloatRange(3, -1)}) {
    // Starting values lie beyond the opposite ends, so the first draw replaces both.
    float low = 10, high = -10;
    for (int i = 0; i < 2000; ++i) {
      float v = range.GetRandom();
      ASSERT_GE(v, -1);
      ASSERT_LE(v, 3);
      low = std::min(low, v);
      high = std::max(high, v);
    }
    // Each outer strip of 0.1 is 2.5% of the width 4, about 50 of 2000 uniform draws, so both ends
    // should be reached.
    EXPECT_LT(low, -0.9f);
    EXPECT_GT(high, 2.9f);
  }
}
