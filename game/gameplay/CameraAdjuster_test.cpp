/*
 * Checks which pose is picked for a given ratio, and how the camera travels to it. The fixture
 * sets up a camera and an adjuster with three poses plus a default, and the tests step the runtime
 * frame by frame to look at the camera during and after a tween.
 */
#include "game/gameplay/CameraAdjuster.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/testing/Expect.h"
#include "engine/testing/TestWorld.h"

namespace Game::Scripts::Level {
namespace {

using Engine::Vector3;
using Engine::Testing::ExpectNear;

// clang-format off
const AspectRatioPosition kWide   {{16, 9},   {0, 4, -9},  {15, 0, 0}, 55};
const AspectRatioPosition kPhone  {{19.5f, 9}, {0, 5, -11}, {20, 0, 0}, 62};
// 4:3 is about 1.333, so a square screen at 1.0 lies 0.33 away and outside the tolerance.
const AspectRatioPosition kTablet {{4, 3},    {0, 6, -12}, {25, 10, 0}, 70};
// Shares its ratio with kWide but not its pose, so arriving here cannot be mistaken for the 16:9
// entry.
const AspectRatioPosition kDefault{{16, 9},   {1, 2, -3},  {0, 30, 0}, 60};
// clang-format on

class AdjusterTest : public ::testing::Test {
 protected:
  AdjusterTest() {
    camera = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    // The checks halfway through the first tween rely on this start value.
    camera->SetFieldOfView(60);
    adjuster = Engine::GameObject::Create("Adjuster")->AddComponent<CameraAdjuster>();
    // kWide stands first, which makes it the fallback when no ratio fits.
    adjuster->aspectRatioPositions = {kWide, kPhone, kTablet};
    adjuster->defaultAspectRatioPosition = kDefault;
    adjuster->mainCamera = camera;
  }
  // Counts 60 frames to the second and rounds to the nearest: 0.55 s gives 33 frames.
  void Run(float seconds) { world.runtime().RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }
  void ExpectAt(const AspectRatioPosition& pose) {
    ExpectNear(camera->GetTransform()->Position(), pose.cameraPosition, "position");
    const Vector3 forward = camera->GetTransform()->Forward();
    // Compares viewing directions rather than Euler angles, as different angles can describe the
    // same turn.
    const Vector3 wanted = Engine::Rotation::Euler(pose.cameraRotation) * Vector3{0, 0, 1};
    EXPECT_LT(Engine::Vector::Angle(forward, wanted), 0.1f) << "rotation";
    EXPECT_NEAR(camera->FieldOfView(), pose.fieldOfView, 1e-3f);
  }

  // The world must exist before the constructor body creates objects in it.
  Engine::Testing::TestWorld world;
  Engine::Camera* camera = nullptr;
  CameraAdjuster* adjuster = nullptr;
};

}  // namespace

// The first entry within 0.1 of the screen's width / height; the first entry when none is.
TEST_F(AdjusterTest, PicksTheEntryWithinTheTolerance) {
  struct Case {
    float aspect;
    const AspectRatioPosition* pose;
  };
  // clang-format off
  const Case cases[] = {
      {16.0f / 9,   &kWide},
      {1.7f,        &kWide},
      {19.5f / 9,   &kPhone},
      {2.1f,        &kPhone},
      {2.0f,        &kWide},    // 0.22 from 16:9 and 0.17 from 19.5:9: neither
      {4.0f / 3,    &kTablet},
      {1.0f,        &kWide},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE("aspect " + std::to_string(c.aspect));
    const AspectRatioPosition* picked = adjuster->PoseFor(c.aspect);
    ASSERT_NE(picked, nullptr);
    // The adjuster holds copies of the constants, so addresses would differ; the camera position
    // is distinct in each entry and identifies it.
    EXPECT_EQ(picked->cameraPosition, c.pose->cameraPosition);
  }
  adjuster->aspectRatioPositions.clear();
  EXPECT_EQ(adjuster->PoseFor(1.5f), nullptr);
}

// Adjusting tweens position, rotation and field of view together over 0.5 s; resetting tweens
// to the default pose the same way.
TEST_F(AdjusterTest, TweensToTheScreensPoseAndBackToTheDefault) {
  // 2340 / 1080 is about 2.167, the same as 19.5 / 9, so kPhone is the target.
  Engine::Screen::SetSize(2340, 1080);
  adjuster->AdjustCameraPositionToCharacter();
  Run(0.25f);
  // The field of view goes from 60 to 62, so a value strictly between shows the tween is neither
  // unstarted nor finished.
  EXPECT_GT(camera->FieldOfView(), 60.1f) << "on the way";
  EXPECT_LT(camera->FieldOfView(), 61.9f);
  // Brings the total to 0.55 s, just past the tween's 0.5 s.
  Run(0.3f);
  ExpectAt(kPhone);
  EXPECT_FALSE(adjuster->IsTweening());
  adjuster->ResetToDefault();
  Run(0.55f);
  ExpectAt(kDefault);
}

// A new request stops the running tween; disabling stops it where it is; with no entries
// adjusting leaves the camera alone.
TEST_F(AdjusterTest, StopsOnANewRequestAndOnDisable) {
  // 1024 / 768 is 4:3, which selects kTablet.
  Engine::Screen::SetSize(1024, 768);
  adjuster->AdjustCameraPositionToCharacter();
  Run(0.2f);
  // The tablet tween still has about 0.3 s to go; if it kept running, it would compete with the
  // reset for the camera.
  adjuster->ResetToDefault();
  Run(0.55f);
  ExpectAt(kDefault);

  adjuster->AdjustCameraPositionToCharacter();
  Run(0.2f);
  adjuster->SetEnabled(false);
  const Vector3 stopped = camera->GetTransform()->Position();
  const float fov = camera->FieldOfView();
  // Longer than the time the stopped tween had left, so one still running would show.
  Run(0.5f);
  ExpectNear(camera->GetTransform()->Position(), stopped, "stopped");
  EXPECT_FLOAT_EQ(camera->FieldOfView(), fov);

  // Enabled again so that the empty list, not the disabled state, is what keeps the camera still.
  adjuster->SetEnabled(true);
  adjuster->aspectRatioPositions.clear();
  adjuster->AdjustCameraPositionToCharacter();
  Run(0.5f);
  ExpectNear(camera->GetTransform()->Position(), stopped, "no entries");
}

}  // namespace Game::Scripts::Level
