#include "game/gameplay/FollowCamera.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Mathf.h"
#include "engine/scene/PlayerPrefs.h"
#include "game/gameplay/InputLayerTestLevel.h"
#include "game/shell/GameBuffer.h"

namespace Game::Scripts::Cameras {
namespace {

// The follow camera over a target at the origin, in a level whose joystick covers the
// screen's lower-left corner; mouse positions are screen pixels.
class FollowCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::PlayerPrefs::SetFloat(GameBuffer::CameraSensitivityKey, 1.0f);
    target = Engine::GameObject::Create("Target")->GetTransform();
    camera = Engine::GameObject::Create("Camera")->AddComponent<FollowCamera>();
    camera->SetTarget(target);
    camera->ResetCamera();
  }
  // Holds the left button down at `from` and moves the mouse by `by` in one frame.
  void Drag(Engine::Vector2 from, Engine::Vector2 by) {
    level.input().QueueMouseMove(from);
    level.Frames(1);
    level.input().QueueMouseButton(0, true);
    level.Frames(1);
    level.input().QueueMouseMove(from + by);
    level.Frames(1);
    level.input().QueueMouseButton(0, false);
    level.Frames(1);
  }

  InputSystems::Testing::InputLayerTestLevel level{Engine::RuntimePlatform::LinuxPlayer};
  Engine::Transform* target = nullptr;
  FollowCamera* camera = nullptr;
};

TEST_F(FollowCameraTest, ResetPutsTheCameraBehindTheTargetAtTheDefaultPitch) {
  target->SetRotation(Engine::Rotation::Euler(0, 135, 0));
  camera->SetIsCanControl(false);
  camera->ResetCamera();
  EXPECT_NEAR(camera->CurrentAngleY(), 135, 1e-3f);
  EXPECT_NEAR(camera->CurrentAngleX(), 20, 1e-6f);
  EXPECT_TRUE(camera->IsCanControl());

  target->SetRotation(Engine::IdentityRotation());
  camera->ResetCamera();
  level.Frames(1);
  // Behind the target and above it, looking at it with the pitch of the orbit.
  const Engine::Quaternion orbit = Engine::Rotation::Euler(20, 0, 0);
  const Engine::Vector3 expected = orbit * Engine::Vector3{0, 5, -10};
  const Engine::Vector3 at = camera->GetTransform()->Position();
  EXPECT_NEAR(at.x, expected.x, 1e-4f);
  EXPECT_NEAR(at.y, expected.y, 1e-4f);
  EXPECT_NEAR(at.z, expected.z, 1e-4f);
  EXPECT_NEAR(camera->GetTransform()->EulerAngles().x, 20, 1e-3f);
}

struct PitchCase {
  const char* name;
  float mouseY;  // pixels in one frame
  float pitch;
};

TEST_F(FollowCameraTest, AMouseDragTurnsTheCameraWithinItsPitchLimits) {
  // clang-format off
  const std::vector<PitchCase> cases = {
      {"far down: clamped at the top limit",  -400, 60},
      {"far up: clamped at the bottom limit",  400, -30},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    camera->ResetCamera();
    Drag({640, 400}, {0, c.mouseY});
    EXPECT_NEAR(camera->CurrentAngleX(), c.pitch, 1e-4f);
  }
  camera->ResetCamera();
  Drag({640, 400}, {12, 0});  // 1.2 on the mouse axis at 500 degrees a second for 1/60 s
  EXPECT_NEAR(camera->CurrentAngleY(), 10, 1e-3f);
}

TEST_F(FollowCameraTest, ADragThatStartsOnTheUiOrWithoutControlDoesNotTurnTheCamera) {
  Drag({170, 170}, {300, 200});  // from the joystick
  EXPECT_NEAR(camera->CurrentAngleY(), 0, 1e-6f);
  EXPECT_NEAR(camera->CurrentAngleX(), 20, 1e-6f);

  camera->SetIsCanControl(false);
  Drag({640, 400}, {300, 200});
  EXPECT_NEAR(camera->CurrentAngleY(), 0, 1e-6f);
}

TEST_F(FollowCameraTest, TheStoredSensitivityScalesTheSpeedAndAChangeReachesTheCamera) {
  EXPECT_FLOAT_EQ(camera->RotationSpeed(), 500);
  GameBuffer::ChangeCameraSensitivity(0.5f);
  EXPECT_FLOAT_EQ(camera->RotationSpeed(), 250);
  EXPECT_FLOAT_EQ(GameBuffer::CameraSensitivity(), 0.5f);
  auto* another = Engine::GameObject::Create("Another")->AddComponent<FollowCamera>();
  EXPECT_FLOAT_EQ(another->RotationSpeed(), 250);
}

}  // namespace
}  // namespace Game::Scripts::Cameras
