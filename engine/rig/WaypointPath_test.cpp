/*
 * Checks the range, curve, orientation and degenerate cases of a path against values worked out by
 * hand. Every test gets a fresh runtime and an empty path from the fixture, then sets waypoints
 * and compares results, moving the path's transform where the step from local to world space
 * matters.
 */
#include "engine/rig/WaypointPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Runtime.h"
#include "engine/testing/Expect.h"

using namespace Engine;
using Engine::Testing::ExpectNear;

namespace {

class WaypointPathTest : public ::testing::Test {
 protected:
  Runtime runtime;
  WaypointPath* path = GameObject::Create("Path")->AddComponent<WaypointPath>();
};

TEST_F(WaypointPathTest, PositionsRangeOverWaypointIndicesClampedOrWrapped) {
  struct Row {
    bool looped;
    float in, out;
  };
  // With four waypoints the open range ends at 3 and the looped one at 4, where 4 is the start
  // again; non-finite input goes to 0 either way.
  const Row rows[] = {
      {false, -1, 0},
      {false, 1.5f, 1.5f},
      {false, 3, 3},
      {false, 7, 3},
      {true, 3.5f, 3.5f},
      {true, 4, 0},
      {true, 4.5f, 0.5f},
      {true, -0.5f, 3.5f},
      {false, std::numeric_limits<float>::quiet_NaN(), 0},
      {true, std::numeric_limits<float>::infinity(), 0},
  };
  path->SetWaypoints({{{0, 0, 0}}, {{0, 0, 10}}, {{10, 0, 10}}, {{10, 0, 0}}});
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << (row.looped ? "looped " : "open ") << row.in);
    path->SetLooped(row.looped);
    EXPECT_FLOAT_EQ(path->MaxPosition(), row.looped ? 4 : 3);
    EXPECT_FLOAT_EQ(path->StandardizePosition(row.in), row.out);
  }
}

TEST_F(WaypointPathTest, TheCurvePassesThroughWaypointsAndRunsEvenlyOnALine) {
  path->GetTransform()->SetPosition({5, 1, 0});  // waypoints are local to the path
  path->SetWaypoints({{{0, 0, 0}}, {{0, 0, 10}}, {{0, 0, 20}}, {{0, 0, 30}}});
  for (float position : {0.0f, 0.25f, 1.5f, 2.9f, 3.0f}) {
    SCOPED_TRACE(position);
    ExpectNear(path->EvaluatePosition(position), {5, 1, position * 10});
    // The reflected end points, z -10 and 40, keep the spacing of 10, so the speed is the same up
    // to both ends.
    ExpectNear(path->EvaluateTangent(position), {0, 0, 10});
  }

  // A square corner: exact at each waypoint, bulging outwards between them.
  path->SetWaypoints({{{0, 0, 0}}, {{0, 0, 10}}, {{10, 0, 10}}, {{10, 0, 0}}});
  for (bool looped : {false, true}) {
    path->SetLooped(looped);
    for (int i = 0; i < path->WaypointCount(); ++i)
      ExpectNear(path->EvaluatePosition(static_cast<float>(i)), path->Waypoints()[i].position + Vector3{5, 1, 0});
  }
  // The loop above leaves the path looped. At t 0.5 the weights are -1/16, 9/16, 9/16, -1/16, so
  // local z is 2 * 90/16 = 11.25 and local x is 5, plus the path's offset of 5.
  const Vector3 middle = path->EvaluatePosition(1.5f);
  EXPECT_NEAR(middle.x, 10, 1e-3f);
  EXPECT_GT(middle.z, 11);
  ExpectNear(path->EvaluatePosition(3.5f), {10, 1, -1.25f});  // the looped closing side bulges out too
}

TEST_F(WaypointPathTest, OrientationFacesAlongThePathWithInterpolatedRoll) {
  path->SetWaypoints({{{0, 0, 0}, 0}, {{10, 0, 0}, 90}, {{20, 0, 0}, 90}});
  const Quaternion start = path->EvaluateOrientation(0);
  ExpectNear(start * Vectors::Forward, Vectors::Right);
  ExpectNear(start * Vectors::Up, Vectors::Up);
  EXPECT_FLOAT_EQ(path->EvaluateRoll(0.5f), 45);
  // Both ends of this segment roll by 90, so the roll is 90 throughout; the absolute value below
  // accepts either turning sense.
  const Quaternion rolled = path->EvaluateOrientation(1.5f);
  ExpectNear(rolled * Vectors::Forward, Vectors::Right);
  // Rolled a quarter turn about the direction of travel.
  EXPECT_NEAR(std::fabs(Vector::Dot(rolled * Vectors::Up, Vectors::Forward)), 1, 1e-3f);
}

TEST_F(WaypointPathTest, ShortPathsStandAtTheirOnlyPoint) {
  path->GetTransform()->SetPosition({1, 2, 3});
  ExpectNear(path->EvaluatePosition(2), {1, 2, 3});
  EXPECT_FLOAT_EQ(path->MaxPosition(), 0);
  path->SetWaypoints({{{0, 5, 0}, 30}});
  // A single waypoint ignores the position asked for: {1, 2, 3} + {0, 5, 0} = {1, 7, 3}.
  ExpectNear(path->EvaluatePosition(-4), {1, 7, 3});
  EXPECT_FLOAT_EQ(path->EvaluateRoll(1), 30);
  // The direction comes from the transform, and the 30 degree roll does not change it.
  ExpectNear(path->EvaluateOrientation(0) * Vectors::Forward, Vectors::Forward);
}

}  // namespace
