/*
 * Runs the orbit camera in a small simulated world and checks its pose, axes and control flag as
 * frames pass. The fixture builds a main camera with a brain, a free-look camera, a world-up
 * object and a hero with gravity; Connect then hands the hero to the orbit camera through the
 * connector. The scripted look service lets a test set a drag directly, and the following frames
 * pick it up. World time advances through RunFor in frames of 0.02 s, from which the expected
 * angles and waits are worked out.
 */
#include "game/gameplay/FollowOrbitCamera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/net/NetworkView.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/rig/CameraBrain.h"
#include "engine/testing/TestWorld.h"
#include "game/gameplay/CameraConnector.h"
#include "game/gameplay/CameraControllerService.h"

namespace Game::Scripts::Cameras {
namespace {

using Engine::GameObject;
using Engine::Vector3;
using GravityType = Character::CharacterGravity::GravityType;

constexpr float kFrame = 0.02f;

// Look input set by the test. The drag flag and the delta are independent, so a delta can be
// present without a drag, and the update counter shows whether the camera polls the service at
// all.
class ScriptedLook final : public Infrastructure::ICameraLookService {
 public:
  Engine::Vector2 delta{0, 0};
  bool dragging = false;
  int updates = 0;
  Engine::Vector2 LookDelta() override { return delta; }
  bool IsDragging() override { return dragging; }
  float RotationSpeed() override { return 5; }
  void UpdateInput() override { ++updates; }
};

Engine::RuntimeOptions FrameOptions() {
  Engine::RuntimeOptions options;
  // Equal frame and fixed steps keep the two clocks advancing together.
  options.frameDelta = kFrame;
  options.fixedDelta = kFrame;
  return options;
}

float AngleBetween(Engine::Quaternion a, Engine::Quaternion b) {
  // A quaternion and its negative are the same rotation, hence the absolute value. The minimum
  // keeps a dot product rounded just above 1 from making acos return NaN.
  return 2.0f * std::acos(std::min(1.0f, std::fabs(glm::dot(a, b)))) * Engine::Mathf::Rad2Deg;
}

Vector3 Flat(Vector3 v) {
  v.y = 0;
  // A vertical vector has almost no length left once flattened and is returned as it is, since
  // normalizing it would divide by about zero.
  return glm::dot(v, v) < 1e-8f ? v : glm::normalize(v);
}

// Holds the stick back as a player holds S: walks its object along the real camera's back
// direction on the floor and turns it to face the walk, as the character does.
class BackWalker final : public Engine::Behaviour {
 public:
  static constexpr float kSpeed = 3;

 protected:
  unsigned Callbacks() const override { return Engine::kUpdate; }
  void Update() override {
    // Read from the real camera every frame, so a camera that turned with the walker would bend
    // the walk. The straight-line test depends on this feedback.
    const Vector3 back = -Flat(Engine::Camera::Main()->GetTransform()->Forward());
    Engine::Transform* t = GetTransform();
    t->SetPosition(t->Position() + back * kSpeed * Engine::Time::DeltaTime());
    t->SetRotation(Engine::Rotation::LookRotation(back, {0, 1, 0}));
  }
};

// A camera rig like the level's template (a connector with its orbit camera, a free-look
// camera and a world-up reference) and a plain body with gravity standing in for the character.
class FollowOrbitCameraTest : public ::testing::Test {
 protected:
  FollowOrbitCameraTest() {
    // The tag lets Camera::Main find this camera, which BackWalker steers by.
    mainObject->SetTag("MainCamera");
    brain = mainObject->AddComponent<Engine::CameraBrain>();
    mainCamera = mainObject->AddComponent<Engine::Camera>();
    brain->SetWorldUpOverride(worldUp->GetTransform());

    freeLook = freeLookObject->AddComponent<Engine::FreeLookCamera>();
    // As the rig template sets them: the turning step writes per-frame degrees.
    freeLook->XAxis().speedMode = Engine::AxisSpeedMode::InputValueGain;
    freeLook->XAxis().maxSpeed = 1;
    freeLook->YAxis().speedMode = Engine::AxisSpeedMode::InputValueGain;
    // The vertical axis is not in degrees (it rests at 0.56), so its gain is much smaller than the
    // heading's.
    freeLook->YAxis().maxSpeed = 0.01f;
    orbit = rig->AddComponent<FollowOrbitCamera>();
    orbit->Construct(look);
    // The service reports this id as the active camera once the rig is connected.
    orbit->SetUp(freeLook, "Follow");
    orbit->SetUpRig(freeLook, worldUp->GetTransform(), mainCamera);
    connector = rig->AddComponent<CameraConnector>();
    connector->Construct(service);
    connector->SetMainCamera(orbit);

    auto* body = hero->AddComponent<Engine::Rigidbody>();
    body->SetUseGravity(false);
    // Kinematic and without engine gravity, the hero moves only when a test or BackWalker moves
    // it.
    body->SetIsKinematic(true);
    gravity = hero->AddComponent<Character::CharacterGravity>();
    gravity->SetTargetRigidbody(body);
    // One frame passes here, so a test body does not start in the rig's very first frame.
    RunFor(kFrame);
  }

  void Connect() {
    connector->Initialize(hero->GetTransform(), gravity);
    // Gives Update and LateUpdate a frame to act on the new target before the test looks at the
    // rig.
    RunFor(kFrame);
  }
  void RunFor(float seconds) { world.runtime().RunFor(seconds); }
  float Heading() const { return freeLook->XAxis().value; }

  // Declared first because members are initialized in this order: the world must exist before the
  // objects below are created, and it is destroyed after the other members.
  Engine::Testing::TestWorld world{FrameOptions()};
  Engine::Testing::LogCapture log;
  std::shared_ptr<ScriptedLook> look = std::make_shared<ScriptedLook>();
  std::shared_ptr<Infrastructure::CameraControllerService> service =
      std::make_shared<Infrastructure::CameraControllerService>(nullptr);
  GameObject* mainObject = GameObject::Create("Main Camera");
  GameObject* rig = GameObject::Create("[Cameras]");
  GameObject* freeLookObject = GameObject::Create("FreeLook");
  GameObject* worldUp = GameObject::Create("WorldUp");
  GameObject* hero = GameObject::Create("Hero");
  Engine::CameraBrain* brain = nullptr;
  Engine::Camera* mainCamera = nullptr;
  Engine::FreeLookCamera* freeLook = nullptr;
  FollowOrbitCamera* orbit = nullptr;
  CameraConnector* connector = nullptr;
  Character::CharacterGravity* gravity = nullptr;
};

TEST_F(FollowOrbitCameraTest, TheConnectorRegistersTheRigAndShowsTheOrbitCameraBehindTheTarget) {
  Connect();
  EXPECT_TRUE(orbit->IsInitialized());
  EXPECT_EQ(service->ActiveCameraId(), "Follow");
  EXPECT_EQ(service->GetMainCamera(), mainCamera);
  // The orbit camera does not set this value itself: without a network view its Start leaves the
  // priority alone.
  EXPECT_EQ(freeLook->Priority(), 110);
  EXPECT_EQ(brain->ActiveVirtualCamera(), freeLook);
  EXPECT_TRUE(freeLook->XAxis().inputAxisName.empty());
  EXPECT_TRUE(freeLook->YAxis().inputAxisName.empty());

  hero->GetTransform()->SetPosition({4, 7, -2});
  RunFor(kFrame * 2);
  const Vector3 reference = worldUp->GetTransform()->Position();
  EXPECT_NEAR(glm::distance(reference, Vector3(4, 7, -2)), 0, 1e-4f) << "the world-up reference rides on the target";
  const float distance = glm::distance(mainObject->GetTransform()->Position(), Vector3(4, 7, -2));
  // Only a loose range is checked, since the fixture does not set the orbit's radii.
  EXPECT_GT(distance, 1.0f);
  EXPECT_LT(distance, 6.0f) << "the real camera orbits the target";
}

TEST_F(FollowOrbitCameraTest, HoldingBackWalksTheTargetTowardsTheCameraInAStraightLine) {
  rig->GetTransform()->SetRotation(Engine::Rotation::Euler(0, 180, 0));  // as the template: behind the target
  Connect();
  RunFor(kFrame * 2);
  const Vector3 start = hero->GetTransform()->Position();
  // The line is fixed before the walk starts; later samples are measured against it, not against
  // the camera's current direction.
  const Vector3 towardsCamera = Flat(mainObject->GetTransform()->Position() - start);
  const Vector3 cameraForward = Flat(mainObject->GetTransform()->Forward());
  hero->AddComponent<BackWalker>();
  for (int sample = 1; sample <= 20; ++sample) {
    RunFor(0.1f);
    const Vector3 walked = hero->GetTransform()->Position() - start;
    const float along = glm::dot(walked, towardsCamera);
    // At 3 m/s a sample adds 0.3 m, so the twentieth expects 6 m.
    EXPECT_NEAR(along, BackWalker::kSpeed * 0.1f * sample, 0.1f) << "at sample " << sample;
    // What remains after taking away the part along the line is the sideways drift.
    EXPECT_LT(glm::length(walked - towardsCamera * along), 0.05f) << "off the line at sample " << sample;
  }
  // A dot product of 0.9999 allows a turn of less than one degree over the whole walk.
  EXPECT_GT(glm::dot(Flat(mainObject->GetTransform()->Forward()), cameraForward), 0.9999f)
      << "the orbit turned with the target's facing";
}

TEST_F(FollowOrbitCameraTest, AResetPutsTheCameraBehindTheTargetsFacing) {
  Connect();
  const float facings[] = {90, 180, -45, 0};
  for (float facing : facings) {
    hero->GetTransform()->SetRotation(Engine::Rotation::Euler(0, facing, 0));
    RunFor(kFrame * 5);
    orbit->ResetCamera();
    // Two frames are 0.04 s, so the pose is checked while the reset is still running. The next
    // round's reset comes 0.14 s after this one began, within its 200 ms, and so also replaces a
    // reset that is still waiting.
    RunFor(kFrame * 2);
    const Vector3 view = Flat(mainObject->GetTransform()->Forward());
    EXPECT_GT(glm::dot(view, Flat(hero->GetTransform()->Forward())), 0.999f) << "facing " << facing;
    // The direction from hero to camera must be opposite to the hero's facing, which a check of
    // the view alone would not prove.
    EXPECT_LT(glm::dot(Flat(mainObject->GetTransform()->Position() - hero->GetTransform()->Position()),
                       Flat(hero->GetTransform()->Forward())),
              -0.999f)
        << "the camera sits behind, facing " << facing;
  }
}

TEST_F(FollowOrbitCameraTest, AMissingMainOrbitCameraIsReportedAndTheRealCameraStillRegistered) {
  connector->SetMainCamera(nullptr);
  // Called directly instead of through Connect, so the log and the registration are checked before
  // another frame runs.
  connector->Initialize(hero->GetTransform(), gravity);
  EXPECT_TRUE(log.Contains("[Camera]")) << "the missing camera is named";
  EXPECT_EQ(service->GetMainCamera(), mainCamera);
  EXPECT_EQ(service->ActiveCameraId(), "");
  EXPECT_FALSE(orbit->IsInitialized());
}

// One drag setting and the turn it should give: delta.x times speed 5, times the sensitivity,
// times 0.02 s.
struct DragCase {
  const char* name;
  bool dragging;
  Engine::Vector2 delta;
  float sensitivity;
  float degreesPerFrame;
};

TEST_F(FollowOrbitCameraTest, ADragTurnsTheHeadingByDeltaSpeedSensitivityAndFrameTime) {
  Connect();
  // clang-format off
  const DragCase cases[] = {
      {"drag right",          true,  {20, 0},  1,    2},  // 20 x speed 5 x 0.02 s
      {"drag left",           true,  {-20, 0}, 1,   -2},
      {"half sensitivity",    true,  {20, 0},  0.5f, 1},
      {"no drag",             false, {20, 0},  1,    0},
      {"zero sensitivity",    true,  {20, 0},  0,    0},
  };
  // clang-format on
  for (const auto& c : cases) {
    look->dragging = c.dragging;
    look->delta = c.delta;
    orbit->ChangeCameraSensitivity(c.sensitivity);
    // Puts this case's input on the axis before the starting heading is read, so the ten measured
    // frames all turn by the same amount.
    RunFor(kFrame);
    EXPECT_NEAR(freeLook->XAxis().inputAxisValue, c.degreesPerFrame, 1e-4f) << c.name;
    const float before = Heading();
    RunFor(kFrame * 10);
    // The heading carries over from case to case and may wrap, so the signed difference is
    // compared: 20 degrees for the first case.
    EXPECT_NEAR(Engine::Mathf::DeltaAngle(before, Heading()), c.degreesPerFrame * 10, 1e-2f) << c.name;
  }
  // Five cases of 11 frames make at least 55 updates. The case without a drag counts too, since
  // the service is updated either way.
  EXPECT_GT(look->updates, 40) << "the look input is updated after every frame";
}

TEST_F(FollowOrbitCameraTest, AGravitySwitchTurnsTheWorldUpWithASmoothstepAndEndsAtRest) {
  Connect();
  const Engine::Quaternion start = worldUp->GetTransform()->Rotation();
  // Moved off its rest value so that the return to it can be seen.
  freeLook->YAxis().value = 0.9f;
  gravity->SetGravityType(GravityType::Left, 1.5f);
  // No frame has run yet: the start of the switch itself must take control away.
  EXPECT_FALSE(orbit->IsCanControl());

  RunFor(0.75f);  // halfway, where the smoothstep is at one half
  // Half of a 90 degree turn. The reference moves about 1.8 degrees a frame here, so the tolerance
  // covers roughly two frames.
  EXPECT_NEAR(AngleBetween(start, worldUp->GetTransform()->Rotation()), 45, 4);
  // Halfway from 0.9 to 0.56 is 0.73.
  EXPECT_NEAR(freeLook->YAxis().value, 0.9f + 0.5f * (FollowOrbitCamera::kRestVertical - 0.9f), 0.05f);
  // 1.125 s of 1.5 s is t = 0.75, where the smoothstep gives 0.84375.
  RunFor(0.375f);  // three quarters of the time: 84 % of the turn
  EXPECT_NEAR(AngleBetween(start, worldUp->GetTransform()->Rotation()), 90 * 0.84f, 4);

  // 1.525 s have passed in all, just beyond the 1.5 s switch.
  RunFor(0.4f);  // the switch has ended and the reset has begun
  const Vector3 up = worldUp->GetTransform()->Up();
  // The reference's up must point against the new gravity.
  EXPECT_NEAR(glm::distance(up, -Character::CharacterGravity::GravityDirection(GravityType::Left)), 0, 1e-3f);
  EXPECT_NEAR(freeLook->YAxis().value, FollowOrbitCamera::kRestVertical, 1e-4f);
  // Longer than the reset's 200 ms wait.
  RunFor(0.3f);
  EXPECT_TRUE(orbit->IsCanControl());
  EXPECT_FALSE(freeLook->Recentering().enabled) << "the reset has ended";
}

// The level's rig is handed the character by the set-up and may be handed another body later
// (a scripted view, a respawned character): only the body it follows turns it.
TEST_F(FollowOrbitCameraTest, ACameraHandedANewTargetNoLongerTurnsWithTheOldOne) {
  Connect();
  GameObject* other = GameObject::Create("Other");
  auto* otherGravity = other->AddComponent<Character::CharacterGravity>();
  // The same orbit camera gets a second target, so Initialize has to drop its handlers on the
  // hero's gravity.
  connector->Initialize(other->GetTransform(), otherGravity);
  RunFor(kFrame);
  const Engine::Quaternion before = worldUp->GetTransform()->Rotation();

  gravity->SetGravityType(GravityType::Left, 1);  // the old target's gravity
  RunFor(0.5f);
  EXPECT_LT(AngleBetween(before, worldUp->GetTransform()->Rotation()), 0.1f);
  EXPECT_TRUE(orbit->IsCanControl());
  // 1.1 s in all, so the old 1 s switch has ended. A reset wrongly started by its end would still
  // be inside its 200 ms and would show as recentering.
  RunFor(0.6f);
  EXPECT_FALSE(freeLook->Recentering().enabled) << "no reset for the old target's switch";

  // The counterpart to the checks above: the new target's gravity does turn the reference, within
  // one frame at duration 0.
  otherGravity->SetGravityType(GravityType::Right, 0);
  RunFor(kFrame);
  const Vector3 up = worldUp->GetTransform()->Up();
  EXPECT_NEAR(glm::distance(up, -Character::CharacterGravity::GravityDirection(GravityType::Right)), 0, 1e-3f);
}

TEST_F(FollowOrbitCameraTest, TheResetRecentresFor200MillisecondsOfRealTime) {
  Connect();
  freeLook->YAxis().value = 0.1f;
  orbit->ResetCamera();
  EXPECT_FALSE(orbit->IsCanControl());
  EXPECT_TRUE(freeLook->Recentering().enabled);
  EXPECT_NEAR(freeLook->YAxis().value, FollowOrbitCamera::kRestVertical, 1e-5f);
  Engine::Time::SetTimeScale(0);  // real time goes on
  // 0.16 s lies before the end of the 200 ms wait; the 0.08 s below bring it to 0.24 s, after it.
  RunFor(0.16f);
  EXPECT_TRUE(freeLook->Recentering().enabled);
  RunFor(0.08f);
  EXPECT_FALSE(freeLook->Recentering().enabled);
  EXPECT_TRUE(orbit->IsCanControl());
  // The time scale is static state, so it is put back for whatever runs next.
  Engine::Time::SetTimeScale(1);
}

TEST_F(FollowOrbitCameraTest, AResetRunningWhenTheRigIsDestroyedNeverFinishes) {
  Connect();
  orbit->ResetCamera();
  // The free-look camera is on its own object and survives the rig, so its state can still be read
  // afterwards.
  Engine::Object::Destroy(rig);
  RunFor(0.4f);
  // Recentering left on is the proof: the end of the reset, which would have switched it off,
  // never ran.
  EXPECT_TRUE(freeLook->Recentering().enabled) << "the destroyed camera's reset reached the free-look camera";
  EXPECT_EQ(freeLook->Follow(), nullptr) << "the destroyed camera released its target";
}

TEST_F(FollowOrbitCameraTest, AMissingFreeLookCameraIsLoggedEveryFrame) {
  orbit->SetUpRig(nullptr, worldUp->GetTransform(), mainCamera);
  orbit->Initialize(hero->GetTransform(), gravity);
  // Drops what the set-up logged, so that only the errors of the three frames are counted.
  log.Clear();
  RunFor(kFrame * 3);
  EXPECT_EQ(log.Count(Engine::LogType::Error), 3);
  EXPECT_TRUE(log.Contains("[Camera] freeLookCamera is missing"));
}

TEST_F(FollowOrbitCameraTest, AnOrbitCameraUnderAnotherPlayersObjectNeverTurnsAndKeepsItsRealCameraOff) {
  GameObject* remotePlayer = GameObject::Create("RemotePlayer");
  remotePlayer->AddComponent<Engine::Net::NetworkView>();  // without a client: not this device's
  GameObject* remoteRig = GameObject::Create("RemoteRig");
  // The parent is set before the orbit camera is added, because its Awake searches the parents for
  // the network view.
  remoteRig->GetTransform()->SetParent(remotePlayer->GetTransform());
  auto* remoteFreeLook = remoteRig->AddComponent<Engine::FreeLookCamera>();
  auto* remoteCamera = GameObject::Create("RemoteCamera")->AddComponent<Engine::Camera>();
  auto* remote = remoteRig->AddComponent<FollowOrbitCamera>();
  auto remoteLook = std::make_shared<ScriptedLook>();
  remote->Construct(remoteLook);
  remote->SetUpRig(remoteFreeLook, GameObject::Create("RemoteUp")->GetTransform(), remoteCamera);
  remote->Initialize(hero->GetTransform(), gravity);
  remoteLook->dragging = true;
  // This drag would turn a local camera by 2 degrees a frame, 20 over the run, so a heading that
  // stays put shows the input is ignored.
  remoteLook->delta = {20, 0};
  const float before = remoteFreeLook->XAxis().value;
  RunFor(kFrame * 10);
  EXPECT_FALSE(remote->IsLocalPlayer());
  // LateUpdate returns before it polls the service.
  EXPECT_EQ(remoteLook->updates, 0);
  EXPECT_NEAR(Engine::Mathf::DeltaAngle(before, remoteFreeLook->XAxis().value), 0, 1e-4f);
  // Switched off by Start, which also gives the free-look camera the remote priority of 0.
  EXPECT_FALSE(remoteCamera->Enabled());
  EXPECT_EQ(remoteFreeLook->Priority(), 0);
}

}  // namespace
}  // namespace Game::Scripts::Cameras
