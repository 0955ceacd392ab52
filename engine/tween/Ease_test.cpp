/*
 * Checks the easing curves against known values, at both ends and with custom shape parameters.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

TEST(EaseTest, CurvesAtSamplePoints) {
  // The rows reach different branches: OutBounce at 0.5 lands in its second arc and at 0.9 in its
  // third, just before 2.5 / 2.75 = 0.909. Mirrored pairs add up to 1, as InElastic's -0.015625
  // and OutElastic's 1.015625 do.
  const EaseCase cases[] = {
      {Ease::Linear, 0.25f, 0.25f},         {Ease::InSine, 0.5f, 0.2928932f},    {Ease::OutSine, 0.5f, 0.7071068f},
      {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::InQuad, 0.5f, 0.25f},         {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},     {Ease::InOutQuad, 0.75f, 0.875f},    {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},       {Ease::InOutCubic, 0.25f, 0.0625f},  {Ease::InOutCubic, 0.75f, 0.9375f},
      {Ease::InBack, 0.5f, -0.0876975f},    {Ease::OutBack, 0.5f, 1.0876975f},   {Ease::InOutBack, 0.5f, 0.5f},
      {Ease::InElastic, 0.5f, -0.015625f},  {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::OutBounce, 0.5f, 0.765625f},   {Ease::OutBounce, 0.9f, 0.988125f},  {Ease::InOutBounce, 0.5f, 0.5f},
      {Ease::InExpo, 0.5f, 0.03125f},       {Ease::OutExpo, 0.5f, 0.96875f},     {Ease::InQuart, 0.5f, 0.0625f},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(Eases::Evaluate(c.ease, c.t), c.expected, 1e-5f) << Eases::Name(c.ease) << " at " << c.t;
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
  // Relies on InOutBounce being the last enumerator and on values without gaps; a curve added
  // after it would not be tested.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    auto ease = static_cast<Ease>(i);
    EXPECT_NEAR(Eases::Evaluate(ease, 0), 0, 1e-5f) << Eases::Name(ease);
    EXPECT_NEAR(Eases::Evaluate(ease, 1), 1, 1e-5f) << Eases::Name(ease);
  }
}

TEST(EaseTest, OvershootAndPeriodShapeBackAndElastic) {
  // With s = 0 only the cubic term is left: 1 + (-0.5)^3 = 0.875.
  EXPECT_NEAR(Eases::Evaluate(Ease::OutBack, 0.5f, 0.0f), 0.875f, 1e-5f);  // no overshoot: a cubic
  // A longer period swings fewer times: the value at the middle changes.
  EXPECT_NE(Eases::Evaluate(Ease::OutElastic, 0.5f, 1, 0.3f), Eases::Evaluate(Ease::OutElastic, 0.5f, 1, 0.6f));
}

}  // namespace
