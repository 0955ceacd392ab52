#include "game/progression/BrainrotAnimator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"

namespace {

using Engine::GameObject;

Engine::RuntimeOptions FrameOptions() {
  Engine::RuntimeOptions options;
  options.frameDelta = 0.01f;
  return options;
}

class BrainrotAnimatorTest : public ::testing::Test {
 protected:
  BrainrotAnimator* MakeFigure() {
    GameObject* figure = GameObject::Create("Figure");
    GameObject* root = GameObject::Create("Root");
    root->GetTransform()->SetParent(figure->GetTransform());
    auto* animator = figure->AddComponent<BrainrotAnimator>();
    animator->SetAnimatedRoot(root->GetTransform());
    world.runtime().RunFrames(1);  // its start draws the idle values
    return animator;
  }
  static Engine::Transform* Root(BrainrotAnimator* a) { return a->GetTransform()->GetChild(0); }
  // The sway about the local Z axis, degrees in -180..180.
  static float Sway(BrainrotAnimator* a) {
    float z = Root(a)->LocalEulerAngles().z;
    return z > 180 ? z - 360 : z;
  }

  Engine::Testing::TestWorld world{FrameOptions()};
};

}  // namespace

// With the defaults every figure draws its own values within the ranges, and one idle
// half-cycle stretches it to its scale and sways it by its angle, either way.
TEST_F(BrainrotAnimatorTest, EachFigureWobblesWithinTheDefaultRanges) {
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    BrainrotAnimator* figure = MakeFigure();
    EXPECT_GE(figure->IdleScale(), 1.02f);
    EXPECT_LE(figure->IdleScale(), 1.06f);
    EXPECT_GE(figure->IdleDuration(), 1.0f);
    EXPECT_LE(figure->IdleDuration(), 1.4f);
    EXPECT_GE(figure->IdleRotation(), 1.0f);
    EXPECT_LE(figure->IdleRotation(), 3.0f);
    EXPECT_TRUE(figure->IsIdling());
    world.runtime().RunFor(figure->IdleDuration());
    EXPECT_NEAR(Root(figure)->LocalScale().y, figure->IdleScale(), 0.005f);
    EXPECT_NEAR(std::abs(Sway(figure)), figure->IdleRotation(), 0.15f);
    GameObject::Destroy(figure->GetGameObject());
  }
}

// The jump squashes and stretches over its duration and hands back to the idle wobble; a
// pulse asked for while a move plays is not started.
TEST_F(BrainrotAnimatorTest, AJumpStretchesAndReturnsToIdleAndAPulseWaitsForItsEnd) {
  BrainrotAnimator* figure = MakeFigure();
  figure->PlayJumpAnim(0.4f);
  EXPECT_FALSE(figure->IsIdling());
  world.runtime().RunFor(0.2f);
  EXPECT_NEAR(Root(figure)->LocalScale().y, 1.2f, 0.02f);
  EXPECT_NEAR(Root(figure)->LocalScale().x, 0.9f, 0.02f);
  figure->PlayLinearMoveAnim();
  world.runtime().RunFor(0.25f);
  EXPECT_NEAR(Root(figure)->LocalScale().x, 1.0f, 0.02f);
  EXPECT_TRUE(figure->IsIdling());
  EXPECT_FALSE(figure->IsMoving());
}
