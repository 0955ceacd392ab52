/*
 * Runs whole frames against one real camera and three fixed virtual ones, then checks which camera
 * is active, where the real camera stands and which activations were raised. Positions and fields
 * of view are spaced evenly, so the real camera's x shows directly how far a blend has come. Tests
 * change priorities or enabled states first and then step the runtime, because the brain picks its
 * camera only during a step.
 */
#include "engine/rig/CameraBrain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/rig/VirtualCamera.h"

using namespace Engine;

namespace {

// Three fixed cameras on the X axis at 0, 10 and 20, with fields of view 40, 60 and 80.
class CameraBrainTest : public ::testing::Test {
 protected:
  // Declared first because members initialise in this order and the objects below are created
  // within this runtime.
  Runtime runtime;
  GameObject* mainCamera = GameObject::Create("Main Camera");
  CameraBrain* brain = mainCamera->AddComponent<CameraBrain>();
  Camera* camera = mainCamera->AddComponent<Camera>();
  // A starts in front with priority 10; B and C tie at 5 until a test raises them.
  VirtualCamera* a = MakeCamera("A", 0, 40, 10);
  VirtualCamera* b = MakeCamera("B", 10, 60, 5);
  VirtualCamera* c = MakeCamera("C", 20, 80, 5);
  std::vector<std::string> activations;

  static VirtualCamera* MakeCamera(const char* name, float x, float fov, int priority) {
    auto* camera = GameObject::Create(name)->AddComponent<VirtualCamera>();
    camera->GetTransform()->SetPosition({x, 0, 0});
    camera->Lens().fieldOfView = fov;
    camera->SetPriority(priority);
    return camera;
  }
  static std::string NameOf(VirtualCameraBase* camera) { return camera ? camera->Name() : "none"; }

  void SetUp() override {
    // The brain sets up or drops its blend before raising the event, so IsBlending already tells
    // here whether this change is a blend or a cut.
    brain->CameraActivated().Add([this](VirtualCameraBase* in, VirtualCameraBase* out) {
      activations.push_back(NameOf(in) + "<-" + NameOf(out) + (brain->IsBlending() ? " blending" : " cut"));
    });
  }
  float X() const { return mainCamera->GetTransform()->Position().x; }
};

// Cuts are used throughout, so x equals the active camera's position right after each step.
TEST_F(CameraBrainTest, FollowsTheHighestPriorityLiveCamera) {
  brain->SetDefaultBlend({CameraBlendStyle::Cut, 0});
  runtime.Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), a);
  EXPECT_FLOAT_EQ(X(), 0);

  b->SetPriority(20);
  runtime.Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), b);
  EXPECT_FLOAT_EQ(X(), 10);

  c->SetPriority(20);  // a tie goes to the camera given its priority last
  runtime.Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), c);

  // Disabling the component and, further down, deactivating its object must both take a camera out
  // of the selection.
  c->SetEnabled(false);
  runtime.Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), b);

  b->GetGameObject()->SetActive(false);
  runtime.Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), a);

  c->SetEnabled(true);  // back at 20, above A
  runtime.Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), c);

  Object::Destroy(c->GetGameObject());
  runtime.RunFrames(2);
  EXPECT_EQ(brain->ActiveVirtualCamera(), a);
  EXPECT_FLOAT_EQ(X(), 0);

  // The last entry names no outgoing camera: C was destroyed, so the brain's reference to it
  // already reads as empty.
  EXPECT_EQ(activations, (std::vector<std::string>{"A<-none cut", "B<-A cut", "C<-B cut", "B<-C cut", "A<-B cut",
                                                   "C<-A cut", "A<-none cut"}));
}

TEST_F(CameraBrainTest, BlendsOverTheDefaultBlendTimeByStyle) {
  struct Row {
    const char* name;
    CameraBlendStyle style;
    float at;        // s after the switch
    float expected;  // x of the real camera
  };
  // Expected x is 10 times the weight; ease in-out at 0.25 weighs 0.15625, which gives 1.5625.
  const Row rows[] = {
      {"cut", CameraBlendStyle::Cut, 0, 10},
      {"linear at the start", CameraBlendStyle::Linear, 0, 0},
      {"linear half way", CameraBlendStyle::Linear, 0.5f, 5},
      {"ease in-out at a quarter", CameraBlendStyle::EaseInOut, 0.25f, 1.5625f},
      {"ease in-out half way", CameraBlendStyle::EaseInOut, 0.5f, 5},
      {"ease in-out done", CameraBlendStyle::EaseInOut, 1.0f, 10},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The rows share one fixture, so each first cuts back to A; otherwise it would start inside
    // the blend of the row before.
    a->SetPriority(10);
    b->SetPriority(5);
    brain->SetDefaultBlend({CameraBlendStyle::Cut, 0});
    runtime.Step();
    ASSERT_EQ(brain->ActiveVirtualCamera(), a);

    brain->SetDefaultBlend({row.style, 1.0f});
    b->SetPriority(20);
    // The brain advances a running blend before it switches, so a blend created in this step is
    // still at 0 s and the time run below counts from the switch.
    runtime.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    EXPECT_EQ(brain->IsBlending(), row.style != CameraBlendStyle::Cut);
    runtime.RunFor(row.at);
    EXPECT_NEAR(X(), row.expected, 0.05f);
    // Field of view goes from 40 to 60 while x goes from 0 to 10, hence two degrees per unit.
    EXPECT_NEAR(camera->FieldOfView(), 40 + row.expected * 2, 0.1f);  // the lens blends along
  }
  // The last row ended right at the blend time; the extra 0.05 s puts it clearly past the end.
  runtime.RunFor(0.05f);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_TRUE(brain->IsLive(b));
  EXPECT_FALSE(brain->IsLive(a));
}

// B takes over from A, and C interrupts half way, so the A to B blend becomes the source side of
// the new one.
TEST_F(CameraBrainTest, AnInterruptedBlendContinuesFromTheViewOnScreen) {
  brain->SetDefaultBlend({CameraBlendStyle::Linear, 1.0f});
  runtime.Step();
  b->SetPriority(20);
  runtime.Step();
  runtime.RunFor(0.5f);
  const float halfWay = X();
  EXPECT_NEAR(halfWay, 5, 0.1f);

  c->SetPriority(30);
  runtime.Step();
  EXPECT_NEAR(X(), halfWay, 0.2f);  // no jump at the switch
  EXPECT_TRUE(brain->IsLive(a));    // still part of the picture
  EXPECT_TRUE(brain->IsLive(b));
  // Another 0.5 s completes the inner blend and brings the outer one to half: 10 + 0.5 x (20 - 10)
  // = 15.
  runtime.RunFor(0.5f);
  // The inner A->B blend has finished (at 10); half way from there to C.
  EXPECT_NEAR(X(), 15, 0.2f);
  // The finished inner blend has collapsed into B, which drops the last reference to A.
  EXPECT_FALSE(brain->IsLive(a));
  runtime.RunFor(0.55f);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_FLOAT_EQ(X(), 20);
  EXPECT_EQ(activations, (std::vector<std::string>{"A<-none cut", "B<-A blending", "C<-B blending"}));
}

TEST_F(CameraBrainTest, ADestroyedCameraIsHeldAtItsLastViewWhileBlendingAway) {
  brain->SetDefaultBlend({CameraBlendStyle::Linear, 1.0f});
  b->SetPriority(20);
  // The first camera shown is a cut even with a linear default blend, so the view starts at x =
  // 10.
  runtime.Step();
  ASSERT_EQ(brain->ActiveVirtualCamera(), b);

  Object::Destroy(b->GetGameObject());  // A takes over from the last view of B
  runtime.RunFrames(2);
  EXPECT_EQ(brain->ActiveVirtualCamera(), a);
  EXPECT_TRUE(brain->IsBlending());
  runtime.RunFor(0.5f);
  // Half way between B's held x of 10 and A's 0.
  EXPECT_NEAR(X(), 5, 0.2f);
  runtime.RunFor(0.55f);
  EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(CameraBrainTest, BlendTimeFollowsTheChosenClock) {
  for (bool ignoreTimeScale : {false, true}) {
    SCOPED_TRACE(ignoreTimeScale ? "unscaled" : "scaled");
    a->SetPriority(30);
    b->SetPriority(5);
    brain->SetDefaultBlend({CameraBlendStyle::Cut, 0});
    runtime.Step();
    brain->SetIgnoreTimeScale(ignoreTimeScale);
    brain->SetDefaultBlend({CameraBlendStyle::Linear, 1.0f});
    // With the time scale at 0 the scaled delta is zero, so only a blend on the unscaled clock can
    // move.
    Time::SetTimeScale(0);
    b->SetPriority(40);
    runtime.RunFor(0.5f);
    EXPECT_NEAR(X(), ignoreTimeScale ? 5 : 0, 0.2f);
    // Restored within the loop so the second pass starts from a normal clock.
    Time::SetTimeScale(1);
  }
}

TEST_F(CameraBrainTest, WithNoLiveCameraTheRealCameraStaysWhereItWas) {
  runtime.Step();
  for (VirtualCamera* virtualCamera : {a, b, c}) virtualCamera->SetEnabled(false);
  // The brain writes the lens only when it has a blend or an active camera, so this value has to
  // survive the frames below.
  camera->SetFieldOfView(33);  // set by hand while nothing drives it
  runtime.RunFrames(3);
  EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
  EXPECT_FLOAT_EQ(X(), 0);
  EXPECT_FLOAT_EQ(camera->FieldOfView(), 33);
}

}  // namespace
