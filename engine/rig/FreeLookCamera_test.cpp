/*
 * Checks the orbit camera through a running rig: where its axes, up reference and binding mode put
 * it, how input moves the axes, and how recentring brings the heading back. Tests write axis
 * values or input, step the runtime and compare the camera's State with offsets worked out from
 * the fixture's orbits. Several are tables whose rows share one camera, so what a row leaves
 * behind carries into the next unless the loop resets it. The figures rest on frames of 1/60 s.
 */
#include "engine/rig/FreeLookCamera.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Runtime.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/CameraRigSystem.h"
#include "engine/testing/Expect.h"
#include "engine/testing/TestWorld.h"

using namespace Engine;
using Engine::Testing::ExpectNear;

namespace {

// A brain on a main camera, a target at (1, 0, 2) and an orbit camera around it with round
// orbits: top (4, 1), middle (2, 5), bottom (0, 3).
class FreeLookTest : public ::testing::Test {
 protected:
  Runtime runtime;
  CameraBrain* brain = GameObject::Create("Main Camera")->AddComponent<CameraBrain>();
  Transform* up = GameObject::Create("Up")->GetTransform();
  Transform* target = GameObject::Create("Target")->GetTransform();
  FreeLookCamera* camera = GameObject::Create("FreeLook")->AddComponent<FreeLookCamera>();
  // Away from the origin, so an offset that forgot the target's position would fail.
  const Vector3 targetPosition{1, 0, 2};

  void SetUp() override {
    target->SetPosition(targetPosition);
    camera->SetFollow(target);
    camera->TopOrbit() = {4, 1};
    camera->MiddleOrbit() = {2, 5};
    camera->BottomOrbit() = {0, 3};
    // No ramps, so input turns the heading at full speed from the first frame; tests of ramps set
    // their own times.
    camera->XAxis().accelTime = 0;
    camera->XAxis().decelTime = 0;
  }
  // In world axes, and only as fresh as the last step.
  Vector3 Offset() const { return camera->State().position - targetPosition; }
};

TEST_F(FreeLookTest, OrbitPositionForAxisValuesAndWorldUp) {
  struct Row {
    const char* name;
    Quaternion upReference;
    float heading, vertical;
    Vector3 offset;
  };
  const Quaternion yUp = IdentityRotation();
  // Up becomes -Y while forward stays +Z, so at heading 0 only the height changes sign.
  const Quaternion downUp = Rotation::Euler(0, 0, 180);                             // gravity flipped
  const Quaternion xUp = Rotation::LookRotation(Vectors::Forward, Vectors::Right);  // gravity towards -X
  // Offsets are the up reference x heading x (0, h, -r). Upside down at heading 90, (0, 2, -5)
  // turns to (-5, 2, 0) and then half round Z to (5, -2, 0). With up along +X, the top orbit's
  // height 4 lies on X.
  const Row rows[] = {
      {"middle behind", yUp, 0, 0.5f, {0, 2, -5}},
      {"top", yUp, 0, 1, {0, 4, -1}},
      {"bottom", yUp, 0, 0, {0, 0, -3}},
      {"between middle and top", yUp, 0, 0.75f, {0, 3, -3}},
      {"between bottom and middle", yUp, 0, 0.25f, {0, 1, -4}},
      {"heading 90 goes to the left side", yUp, 90, 0.5f, {-5, 2, 0}},
      {"heading -90 goes to the right side", yUp, -90, 0.5f, {5, 2, 0}},
      {"heading 180 in front", yUp, 180, 0.5f, {0, 2, 5}},
      {"upside down", downUp, 0, 0.5f, {0, -2, -5}},
      {"upside down, heading 90", downUp, 90, 0.5f, {5, -2, 0}},
      {"up along +X", xUp, 0, 1, {4, 0, -1}},
  };
  brain->SetWorldUpOverride(up);
  // The target is not turned and its +Z is level for all three ups, so both modes must give the
  // same frame.
  for (OrbitBindingMode mode : {OrbitBindingMode::WorldSpace, OrbitBindingMode::LockToTargetWithWorldUp}) {
    camera->SetBindingMode(mode);
    for (const Row& row : rows) {
      SCOPED_TRACE(row.name);
      up->SetRotation(row.upReference);
      // With no input and recentring off by default, the step leaves written values alone.
      camera->XAxis().value = row.heading;
      camera->YAxis().value = row.vertical;
      runtime.Step();
      ExpectNear(Offset(), row.offset);
      // It looks at the target with the rig's up on its upper side.
      const Quaternion rotation = camera->State().rotation;
      ExpectNear(rotation * Vectors::Forward, Vector::Normalized(-row.offset));
      // Only the sign is checked: above or below the target the camera is tilted, so the two ups
      // do not coincide.
      EXPECT_GT(Vector::Dot(rotation * Vectors::Up, row.upReference * Vectors::Up), 0);
      ExpectNear(camera->GetTransform()->Position(), camera->State().position);
    }
  }
}

TEST_F(FreeLookTest, BindingModeDecidesWhetherTheOrbitTurnsWithTheTarget) {
  struct Row {
    const char* name;
    OrbitBindingMode mode;
    Quaternion targetRotation;
    Vector3 offset;
  };
  // A target turned by 90 faces +X, so the locked modes put the camera 5 behind it on -X. A roll
  // of 180 leaves its forward on +Z, which is all that the world-up mode takes from it.
  const Row rows[] = {
      {"world space ignores a turned target", OrbitBindingMode::WorldSpace, Rotation::Euler(0, 90, 0), {0, 2, -5}},
      {"world up follows the heading",
       OrbitBindingMode::LockToTargetWithWorldUp,
       Rotation::Euler(0, 90, 0),
       {-5, 2, 0}},
      {"world up ignores roll", OrbitBindingMode::LockToTargetWithWorldUp, Rotation::Euler(0, 0, 180), {0, 2, -5}},
      {"lock to target takes the roll", OrbitBindingMode::LockToTarget, Rotation::Euler(0, 0, 180), {0, -2, -5}},
      {"lock to target takes the heading", OrbitBindingMode::LockToTarget, Rotation::Euler(0, 90, 0), {-5, 2, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    camera->SetBindingMode(row.mode);
    target->SetRotation(row.targetRotation);
    runtime.Step();
    ExpectNear(Offset(), row.offset);
  }
}

TEST_F(FreeLookTest, AxisInputMovesByItsSpeedRampAndInversion) {
  struct Row {
    const char* name;
    AxisSpeedMode mode;
    float maxSpeed, accelTime, input;
    bool invert;
    int frames;
    float expected, tolerance;
  };
  // 60 frames are 1 s. The gain row adds 3 x 2 on each of 10 frames, 60 in all. The last row turns
  // 90 x 140 / 60 = 210, which wraps to 210 - 360 = -150.
  const Row rows[] = {
      {"full input for 1 s", AxisSpeedMode::MaxSpeed, 90, 0, 1, false, 60, 90, 1e-2f},
      {"half input", AxisSpeedMode::MaxSpeed, 90, 0, 0.5f, false, 60, 45, 1e-2f},
      {"inverted", AxisSpeedMode::MaxSpeed, 90, 0, 1, true, 60, -90, 1e-2f},
      // 0.5 s ramp (22.5 degrees on average) then 0.5 s at full speed
      {"acceleration ramp", AxisSpeedMode::MaxSpeed, 90, 0.5f, 1, false, 60, 67.5f, 1.0f},
      {"input value gain ignores time", AxisSpeedMode::InputValueGain, 3, 0.5f, 2, false, 10, 60, 1e-3f},
      {"wraps past 180", AxisSpeedMode::MaxSpeed, 90, 0, 1, false, 140, -150, 1e-1f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    AxisState& axis = camera->XAxis();
    axis.value = 0;
    axis.speedMode = row.mode;
    axis.maxSpeed = row.maxSpeed;
    axis.accelTime = row.accelTime;
    axis.invertInput = row.invert;
    axis.inputAxisValue = row.input;
    runtime.RunFrames(row.frames);
    EXPECT_NEAR(axis.value, row.expected, row.tolerance);
    // Ends the row at rest, so the next one inherits no speed.
    axis.inputAxisValue = 0;
    runtime.Step();  // no deceleration time: stops at once
  }
}

TEST_F(FreeLookTest, DecelerationCarriesOnAfterInputStopsAndVerticalStopsAtItsEnds) {
  AxisState& heading = camera->XAxis();
  heading.maxSpeed = 90;
  heading.decelTime = 0.5f;
  heading.inputAxisValue = 1;
  runtime.RunFrames(30);
  const float whenReleased = heading.value;
  heading.inputAxisValue = 0;
  runtime.RunFrames(60);
  // The speed falls evenly from 90 to 0 in 0.5 s, 45 on average, which adds 22.5 degrees.
  EXPECT_NEAR(heading.value - whenReleased, 22.5f, 1.0f);
  EXPECT_FLOAT_EQ(heading.CurrentSpeed(), 0);

  // Back behind the target for the offset check at the end.
  heading.value = 0;
  AxisState& vertical = camera->YAxis();
  vertical.accelTime = 0;
  vertical.inputAxisValue = 1;
  runtime.RunFrames(60);  // 2 per second would pass 1
  EXPECT_FLOAT_EQ(vertical.value, 1);
  // Half input is 1 per second downwards, so 0.5 s takes the value from 1 to 0.5.
  vertical.inputAxisValue = -0.5f;
  runtime.RunFrames(30);  // at once downwards: no speed was stored against the end
  EXPECT_NEAR(vertical.value, 0.5f, 1e-3f);
  ExpectNear(Offset(), {0, 2, -5});
}

TEST_F(FreeLookTest, NamedAxesReadTheRigProviderAndWrittenValuesStayWithoutOne) {
  auto& rig = runtime.GetSystem<CameraRigSystem>();
  AxisState& heading = camera->XAxis();
  heading.maxSpeed = 60;
  heading.inputAxisName = "Mouse X";
  rig.SetInputAxisProvider([](const std::string& name) { return name == "Mouse X" ? 1.0f : 0.0f; });
  runtime.RunFrames(60);
  EXPECT_NEAR(heading.value, 60, 1e-2f);

  // The game clears the provider and the name and writes the values itself.
  rig.ClearInputAxisProvider();
  heading.inputAxisName.clear();
  // One second at -60 degrees per second undoes the turn above.
  heading.inputAxisValue = -1;
  runtime.RunFrames(60);
  EXPECT_NEAR(heading.value, 0, 1e-2f);

  Testing::LogCapture log;
  heading.inputAxisName = "Broken";
  heading.inputAxisValue = 0;
  // The exception must end in the log and not leave the step; the input stays 0, so nothing turns.
  rig.SetInputAxisProvider([](const std::string&) -> float { throw std::runtime_error("no device"); });
  runtime.RunFrames(2);
  EXPECT_TRUE(log.Contains("input axis provider failed for 'Broken': no device"));
  EXPECT_NEAR(heading.value, 0, 1e-2f);
}

TEST_F(FreeLookTest, RecentringWaitsThenReachesTheHeadingAfterItsDuration) {
  camera->Recentering() = {true, 1.0f, 2.0f};
  camera->XAxis().value = 90;
  runtime.RunFor(0.9f);
  EXPECT_FLOAT_EQ(camera->XAxis().value, 90);
  EXPECT_FALSE(camera->IsRecentering());
  runtime.RunFor(1.1f);  // 1 s into a 2 s recentring
  EXPECT_TRUE(camera->IsRecentering());
  // Halfway through the 2 s, half of the 90 degrees is left. A frame turns 0.75, so the tolerance
  // allows for about two frames.
  EXPECT_NEAR(camera->XAxis().value, 45, 1.6f);
  runtime.RunFor(1.05f);
  EXPECT_NEAR(camera->XAxis().value, 0, 1e-3f);
  ExpectNear(Offset(), {0, 2, -5});

  // Input stops recentring and starts the wait again.
  camera->XAxis().maxSpeed = 30;
  camera->XAxis().inputAxisValue = 1;
  runtime.RunFor(1.0f);
  camera->XAxis().inputAxisValue = 0;
  EXPECT_FALSE(camera->IsRecentering());
  const float turned = camera->XAxis().value;
  // Input holds off recentring, so 30 degrees per second for 1 s is kept in full.
  EXPECT_NEAR(turned, 30, 0.6f);
  runtime.RunFor(0.9f);
  EXPECT_FLOAT_EQ(camera->XAxis().value, turned);
  // 0.9 + 2.2 = 3.1 s since the input, just over the 1 s wait and the 2 s turn.
  runtime.RunFor(2.2f);
  EXPECT_NEAR(camera->XAxis().value, 0, 1e-3f);
}

TEST_F(FreeLookTest, RecenterNowGoesToTheHeadingDefinitionsDirection) {
  struct Row {
    const char* name;
    HeadingDefinition heading;
    OrbitBindingMode mode;
    float expected;
  };
  // The target faces +X; the rig's forward is +Z.
  const Row rows[] = {
      {"target forward in world space", HeadingDefinition::TargetForward, OrbitBindingMode::WorldSpace, 90},
      {"world forward in world space", HeadingDefinition::WorldForward, OrbitBindingMode::WorldSpace, 0},
      {"target forward when locked", HeadingDefinition::TargetForward, OrbitBindingMode::LockToTargetWithWorldUp, 0},
      {"world forward when locked", HeadingDefinition::WorldForward, OrbitBindingMode::LockToTargetWithWorldUp, -90},
  };
  target->SetRotation(Rotation::Euler(0, 90, 0));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    camera->SetHeading(row.heading);
    camera->SetBindingMode(row.mode);
    // A recentring time of 0 finishes in the step that starts it, and the 100 s wait leaves
    // RecenterNow as the only trigger. Turning it off also ends what the previous row left
    // running.
    camera->Recentering() = {false, 100.0f, 0.0f};
    camera->XAxis().value = 45;
    camera->RecenterNow();  // ignored while recentring is off
    runtime.Step();
    EXPECT_FLOAT_EQ(camera->XAxis().value, 45);
    // The request made while it was off must be forgotten, so the next step turns nothing.
    camera->Recentering().enabled = true;
    runtime.Step();
    EXPECT_FLOAT_EQ(camera->XAxis().value, 45);  // the long wait has not passed
    camera->RecenterNow();
    runtime.Step();
    EXPECT_NEAR(camera->XAxis().value, row.expected, 1e-3f);
    // Either way the camera ends behind the chosen direction.
    Vector3 behind = Vector::Normalized(Vector::ProjectOnPlane(-Offset(), Vectors::Up));
    Vector3 wanted = row.heading == HeadingDefinition::WorldForward ? Vectors::Forward : Vectors::Right;
    ExpectNear(behind, wanted);
  }
}

TEST_F(FreeLookTest, WithoutAFollowTargetItStaysPutAndLooksAtItsLookTarget) {
  camera->SetFollow(nullptr);
  camera->SetLookAt(target);
  camera->GetTransform()->SetPosition({1, 0, -8});
  // There is no orbit without a follow target, so this heading must not move the camera.
  camera->XAxis().value = 90;
  runtime.Step();
  ExpectNear(camera->State().position, {1, 0, -8});
  ExpectNear(camera->State().rotation * Vectors::Forward, Vectors::Forward);
}

}  // namespace
