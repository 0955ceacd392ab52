/*
 * Checks the transform shortcuts on one object in a frame loop of 0.125 s a frame, mostly by
 * sampling the transform half way and at the end. Linear easing makes the expected values simple
 * fractions of the distance. The vibration test checks bounds and the return to the start instead
 * of exact positions.
 */
#include "engine/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/testing/Expect.h"
#include "engine/tween/Tweens.h"

using namespace Engine;
using Engine::Testing::ExpectNear;

namespace {

class TransformTweensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    transform = GameObject::Create("box")->GetTransform();
  }
  void TearDown() override { Log::SetEcho(true); }
  void RunSeconds(float seconds) { runtime.RunFrames(static_cast<int>(seconds / 0.125f + 0.5f)); }

  Runtime runtime{RuntimeOptions{.frameDelta = 0.125f, .seed = 7}};
  Transform* transform = nullptr;
};

TEST_F(TransformTweensTest, MovesScalesAndAxisShortcuts) {
  transform->SetLocalPosition({1, 1, 1});
  // Two tweens on different properties of one transform run side by side; at half time x goes from
  // 1 to 2 and the y scale from 1 to 2.
  Tweens::LocalMove(transform, {3, 1, 1}, 1).SetEase(Ease::Linear);
  Tweens::ScaleY(transform, 3, 1).SetEase(Ease::Linear);
  RunSeconds(0.5f);
  ExpectNear(transform->LocalPosition(), {2, 1, 1}, "half way");
  ExpectNear(transform->LocalScale(), {1, 2, 1}, "only y scales");
  RunSeconds(0.5f);
  ExpectNear(transform->LocalPosition(), {3, 1, 1}, "end");
}

TEST_F(TransformTweensTest, RotateModes) {
  struct Case {
    const char* name;
    float startZ, endZ;
    RotateMode mode;
    float midZ;  // local z at the half-way point, in 0..360
  };
  // Half way, the first case is at 350 + 20 / 2 = 360, read as 0. The second is at -180, read as
  // 180, and the third at 90 + 90 / 2 = 135.
  const Case cases[] = {
      {"fast takes the short way across 0", 350, 10, RotateMode::Fast, 0},
      {"beyond 360 turns a full circle", 0, -360, RotateMode::FastBeyond360, 180},
      {"local axis add turns by the amount", 90, 90, RotateMode::LocalAxisAdd, 135},
  };
  for (const auto& c : cases) {
    transform->SetLocalEulerAngles({0, 0, c.startZ});
    Tween t = Tweens::LocalRotate(transform, {0, 0, c.endZ}, 1, c.mode).SetEase(Ease::Linear);
    RunSeconds(0.5f);
    // Shifting by 0.01 around the wrap keeps a rounding error near 0: 359.995 becomes -0.005 and
    // not a value almost 360 away from the expected 0.
    float z = Mathf::Repeat(transform->LocalEulerAngles().z + 0.01f, 360) - 0.01f;
    EXPECT_NEAR(z, c.midZ, 0.05f) << c.name;
    // Stopped half way, or it would go on writing the rotation during the next case.
    t.Kill();
  }
}

TEST_F(TransformTweensTest, BlendableMovesAddUp) {
  Tweens::BlendableLocalMoveBy(transform, {2, 0, 0}, 1).SetEase(Ease::Linear);
  // This one lasts 2 s against the other's 1 s. At 2 s it has taken back its own 4 on y, while the
  // finished tween's 2 on x stays because neither writes absolute positions.
  Tweens::BlendableLocalMoveBy(transform, {0, 4, 0}, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  RunSeconds(1);
  ExpectNear(transform->LocalPosition(), {2, 4, 0}, "both applied");
  RunSeconds(1);
  ExpectNear(transform->LocalPosition(), {2, 0, 0}, "the yoyo went back, the other stayed");
}

TEST_F(TransformTweensTest, PunchAndShakeReturnToTheStart) {
  transform->SetLocalPosition({1, 2, 3});
  const Vector3 start{1, 2, 3};
  float farthest = 0;
  Tween punch = Tweens::PunchPosition(transform, {0, 0, 2}, 1, 5, 0.5f).SetEase(Ease::Linear).OnUpdate([&] {
    farthest = std::max(farthest, Vector::Distance(transform->LocalPosition(), start));
  });
  RunSeconds(1);
  ExpectNear(transform->LocalPosition(), start, "punch ends at the start");
  EXPECT_GT(farthest, 0.5f);
  EXPECT_LE(farthest, 2.0f + 1e-4f);

  // The punch has completed and been killed by now, so its update callback no longer writes to
  // farthest.
  farthest = 0;
  Tweens::ShakeScale(transform, 0.5f, {0.3f, 0.3f, 0}, 20).OnUpdate([&] {
    Vector3 offset = transform->LocalScale() - Vectors::One;
    EXPECT_NEAR(offset.z, 0, 1e-5f) << "a zero strength axis does not move";
    farthest = std::max(farthest, Vector::Magnitude(offset));
  });
  RunSeconds(0.5f);
  ExpectNear(transform->LocalScale(), Vectors::One, "shake ends at the start");
  EXPECT_GT(farthest, 0.0f);
  // The limit is the length of the offset with x and y both at full strength, about 0.424, plus
  // rounding slack.
  EXPECT_LE(farthest, 0.3f * std::sqrt(2.0f) + 1e-4f);
}

TEST_F(TransformTweensTest, ShortcutTweensStopWhenTheirTransformIsDestroyed) {
  Tween t = Tweens::Move(transform, {5, 0, 0}, 1);
  EXPECT_TRUE(Tweens::IsTweening(transform));
  Object::DestroyImmediate(transform->GetGameObject());
  RunSeconds(0.25f);  // no write into the destroyed transform
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TransformTweensTest, SpeedBasedMove) {
  // The 5 is a speed here, so 10 units take 2 s. Read as a duration it would give z = 2 after 1 s.
  Tween t = Tweens::LocalMove(transform, {0, 0, 10}, 5).SetSpeedBased().SetEase(Ease::Linear);
  RunSeconds(1);
  ExpectNear(transform->LocalPosition(), {0, 0, 5}, "5 units per second");
  RunSeconds(1);
  EXPECT_FALSE(t.IsActive());
}

}  // namespace
