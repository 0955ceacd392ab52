/*
 * Runs a cart along a straight path in a runtime and checks its path position, the pose it takes
 * and the cameras that depend on it. Each test gets its own track and cart from the fixture, sets
 * a speed or position, lets the runtime step and then reads the result. Waypoints lie 10 world
 * units apart, so path position p should put the cart at z = 10p.
 */
#include "engine/rig/DollyCart.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/PathFollower.h"
#include "engine/rig/VirtualCamera.h"
#include "engine/testing/Expect.h"
#include "engine/testing/TestWorld.h"

using namespace Engine;
using Engine::Testing::ExpectNear;

namespace {

// A straight path of four waypoints 10 apart along +Z, and a cart on it.
class DollyCartTest : public ::testing::Test {
 protected:
  // Declared first, so it is built before the initializers below create their objects.
  Runtime runtime;
  WaypointPath* path = GameObject::Create("Track")->AddComponent<WaypointPath>();
  DollyCart* cart = GameObject::Create("Cart")->AddComponent<DollyCart>();

  void SetUp() override {
    path->SetWaypoints({{{0, 0, 0}}, {{0, 0, 10}}, {{0, 0, 20}}, {{0, 0, 30}}});
    cart->SetPath(path);
  }
};

TEST_F(DollyCartTest, MovesBySpeedInPathUnitsAndStopsAtTheEnd) {
  cart->SetSpeed(2);
  runtime.RunFor(1.0f);
  EXPECT_NEAR(cart->Position(), 2, 1e-3f);
  ExpectNear(cart->GetTransform()->Position(), {0, 0, 20}, 1e-2f);
  ExpectNear(cart->GetTransform()->Forward(), Vectors::Forward);
  runtime.RunFor(2.0f);
  // Without a stop this would be 2 + 2 x 2 = 6; the open path ends at 3, its last waypoint.
  EXPECT_FLOAT_EQ(cart->Position(), 3);
  ExpectNear(cart->GetTransform()->Position(), {0, 0, 30});

  path->SetLooped(true);  // now it runs round: 3 + 2 x 1.5 = 6, wrapped to 2
  runtime.RunFor(1.5f);
  EXPECT_NEAR(cart->Position(), 2, 1e-2f);
}

TEST_F(DollyCartTest, DisabledOrPausedCartsStayAndBadPositionsAreRefused) {
  cart->SetSpeed(1);
  cart->SetEnabled(false);
  runtime.RunFor(1.0f);
  EXPECT_FLOAT_EQ(cart->Position(), 0);

  cart->SetEnabled(true);
  Time::SetTimeScale(0);
  runtime.RunFor(1.0f);
  EXPECT_FLOAT_EQ(cart->Position(), 0);
  // Time runs again from here, so the infinite speed below is tried in a step that really lasts.
  Time::SetTimeScale(1);

  cart->SetPosition(1.5f);  // placed at once, without a frame
  ExpectNear(cart->GetTransform()->Position(), {0, 0, 15});
  Testing::LogCapture log;
  cart->SetPosition(std::numeric_limits<float>::quiet_NaN());
  EXPECT_TRUE(log.Contains("not a finite number"));
  EXPECT_FLOAT_EQ(cart->Position(), 1.5f);
  // SetSpeed stores any value as it is, so it is the step that must keep the position.
  cart->SetSpeed(std::numeric_limits<float>::infinity());
  runtime.Step();
  EXPECT_FLOAT_EQ(cart->Position(), 1.5f);
}

TEST_F(DollyCartTest, CamerasRideTheCartOrFollowItsPathPosition) {
  CameraBrain* brain = GameObject::Create("Main Camera")->AddComponent<CameraBrain>();
  brain->SetDefaultBlend({CameraBlendStyle::Cut, 0});
  Transform* tower = GameObject::Create("Tower")->GetTransform();
  tower->SetPosition({20, 0, 15});

  // One camera is the cart's child, a metre above it; the other follows the path itself.
  auto* rider = GameObject::Create("Rider")->AddComponent<VirtualCamera>();
  rider->GetTransform()->SetParent(cart->GetTransform(), false);
  rider->GetTransform()->SetLocalPosition({0, 1, 0});
  auto* preview = GameObject::Create("Preview")->AddComponent<VirtualCamera>();
  auto* follower = preview->GetGameObject()->AddComponent<PathFollower>();
  follower->SetPath(path);
  preview->SetLookAt(tower);
  preview->SetPriority(0);

  cart->SetSpeed(1.5f);
  runtime.RunFor(1.0f);
  // 1.5 path units are z = 15. A frame moves the cart by about 0.25 world units, so a brain
  // showing the previous frame's pose would miss the 0.01 tolerance.
  ExpectNear(rider->State().position, {0, 1, 15}, 1e-2f);
  ExpectNear(brain->GetTransform()->Position(), {0, 1, 15}, 1e-2f);  // this frame's cart pose

  preview->SetPriority(100);
  // Read before the step: the preview stays near 15 while the cart rides on.
  follower->SetPathPosition(cart->Position());
  runtime.Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), preview);
  const Vector3 at = preview->State().position;
  EXPECT_NEAR(at.z, 15, 0.1f);
  ExpectNear(preview->State().rotation * Vectors::Forward, Vector::Normalized(tower->Position() - at));
}

}  // namespace
