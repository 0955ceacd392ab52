/*
 * Checks curve and gradient evaluation against values worked out by hand. The curve tests run a
 * table of times through Evaluate and pin how AddKey orders and replaces keys, and the gradient
 * test covers both modes and the defaults.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Gradient.h"

using namespace Engine;

namespace {

TEST(AnimationCurve, EvaluatesKeysSegmentsAndWraps) {
  AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
  AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  AnimationCurve poly = AnimationCurve::Polyline({{0, 0}, {1, 2}, {3, 0}});
  AnimationCurve looped = AnimationCurve::Linear(0, 0, 1, 1);
  looped.SetPostWrapMode(WrapMode::Loop);
  AnimationCurve pingPong = AnimationCurve::Linear(0, 0, 1, 1);
  pingPong.SetPostWrapMode(WrapMode::PingPong);
  // The infinite tangent on the first key holds its value 1 across the segment, so time 0.9 gives
  // 1 and nothing on the way to 5.
  AnimationCurve step({{0, 1, 0, std::numeric_limits<float>::infinity()}, {1, 5, 0, 0}});
  struct Row {
    const char* what;
    // A reference, so the curves above must outlive the table.
    const AnimationCurve& curve;
    float time;
    float value;
  };
  // The smooth row follows 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625. Ping-pong at
  // 1.25 has gone 0.25 past the end and back, so it reads 0.75.
  const std::vector<Row> rows = {
      {"linear middle", line, 1, 2},
      {"linear before clamps", line, -1, 0},
      {"linear after clamps", line, 9, 4},
      {"ease in-out is smooth", ease, 0.25f, 0.15625f},
      {"ease midpoint", ease, 0.5f, 0.5f},
      {"polyline rises", poly, 0.5f, 1},
      {"polyline falls", poly, 2, 1},
      {"loop wraps", looped, 1.25f, 0.25f},
      {"ping-pong mirrors", pingPong, 1.25f, 0.75f},
      {"infinite tangent steps", step, 0.9f, 1},
  };
  for (const auto& row : rows) EXPECT_NEAR(row.curve.Evaluate(row.time), row.value, 1e-5) << row.what;
  EXPECT_EQ(AnimationCurve().Evaluate(3), 0.0f);
}

TEST(AnimationCurve, AddKeyKeepsOrderAndReplacesSameTime) {
  AnimationCurve curve;
  curve.AddKey({2, 20});
  EXPECT_EQ(curve.AddKey({1, 10}), 0);
  EXPECT_EQ(curve.AddKey({2, 30}), 1);
  ASSERT_EQ(curve.Length(), 2);
  EXPECT_EQ(curve.Keys()[1].value, 30.0f);
}

TEST(Gradient, BlendsColourAndAlphaKeysApart) {
  // The alpha keys are given out of order: sorted, alpha falls from 1 at time 0 to 0 at 0.5 and
  // stays there.
  Gradient g({{Color::Red(), 0}, {Color::Blue(), 1}}, {{1, 0}, {0, 0.5f}});
  const Color mid = g.Evaluate(0.5f);
  EXPECT_NEAR(mid.r, 0.5f, 1e-6);
  EXPECT_NEAR(mid.b, 0.5f, 1e-6);
  EXPECT_NEAR(mid.a, 0.0f, 1e-6);
  EXPECT_NEAR(g.Evaluate(0.25f).a, 0.5f, 1e-6);
  EXPECT_EQ(g.Evaluate(-1).r, 1.0f) << "time is clamped";
  g.SetMode(GradientMode::Fixed);
  EXPECT_EQ(g.Evaluate(0.5f).b, 1.0f) << "fixed mode takes the next key";
  EXPECT_EQ(Gradient().Evaluate(0.3f), Color::White());
}

}  // namespace
