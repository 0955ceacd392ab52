/*
 * Drives `AutoRotation` through its public movement settings in a small test world and compares
 * the position, rotation or scale its object reaches with values worked out by hand. A test makes
 * an inactive object, fills in its settings, activates it and then steps the runtime frame by
 * frame. The frame length is fixed, so each expectation can be counted in whole frames. The two
 * ease and axis tests need no world and call the static helpers directly.
 */
#include "game/gameplay/AutoRotation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/TestWorld.h"
#include "game/gameplay/RoomRole.h"

namespace Game::Scripts::Level {
namespace {

using Engine::GameObject;
using Engine::Vector3;
using Ease = AutoRotation::EaseType;
using Settings = AutoRotation::MovementSettings;

// Frames and physics steps of an eighth of a second add up exactly.
Engine::RuntimeOptions EighthSeconds() {
  // An eighth is a power of two, so sums of it carry no rounding error in a float. That lets the
  // traces below be compared with exact equality.
  Engine::RuntimeOptions options;
  options.frameDelta = 0.125f;
  options.fixedDelta = 0.125f;
  return options;
}

// Sets only the fields a one-way description needs. Loops, delays, easing and pinning keep the
// defaults of `MovementSettings`, and the tests that leave `loop` alone rely on it being on.
Settings Move(Vector3 from, Vector3 to, float duration) {
  Settings s;
  s.enabled = true;
  s.startValue = from;
  s.endValueOrStep = to;
  s.duration = duration;
  return s;
}

class AutoRotationTest : public ::testing::Test {
 protected:
  // Made inactive, so its Start waits until the test has set it up.
  AutoRotation* Make(const std::string& name = "Mover") {
    // Each call replaces `object`, so `TraceX` follows the object made last. A test with two
    // movers must keep its own pointer to the first.
    object = GameObject::Create(name);
    object->SetActive(false);
    return object->AddComponent<AutoRotation>();
  }
  // The object's local x after each of the frames.
  std::vector<float> TraceX(int frames) {
    std::vector<float> xs;
    for (int i = 0; i < frames; ++i) {
      // The sample is taken after the frame, so `xs[0]` is the value at the end of frame 1, not
      // the value before the movement.
      world.runtime().RunFrames(1);
      xs.push_back(object->GetTransform()->LocalPosition().x);
    }
    return xs;
  }

  // Members are destroyed in reverse order, so the log capture goes before the world does.
  Engine::Testing::TestWorld world{EighthSeconds()};
  Engine::Testing::LogCapture log;
  GameObject* object = nullptr;
};

// The expected values are those of quadratic curves. At 0.75, ease-in-out gives 1 - 2 * 0.25 *
// 0.25 = 0.875, and at 0.25 it gives 2 * 0.25 * 0.25 = 0.125.
TEST(AutoRotationEase, EaseValues) {
  // clang-format off
  const struct { Ease ease; float t; float expected; } cases[] = {
      {Ease::Linear,    0.3f,  0.3f},
      {Ease::EaseIn,    0.5f,  0.25f},
      {Ease::EaseOut,   0.5f,  0.75f},
      {Ease::EaseInOut, 0.25f, 0.125f},
      {Ease::EaseInOut, 0.5f,  0.5f},
      {Ease::EaseInOut, 0.75f, 0.875f},
      {Ease::EaseInOut, 1.0f,  1.0f},
      {Ease::EaseOut,   0.0f,  0.0f},
  };
  // clang-format on
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(AutoRotation::ApplyEase(c.t, c.ease), c.expected) << static_cast<int>(c.ease) << " at " << c.t;
}

// The last case casts a number that names no axis: it has to act like `XYZ` and replace the whole
// vector.
TEST(AutoRotationEase, ScaleAxesReplaceOnlyTheirComponents) {
  const Vector3 current{1, 2, 3}, target{7, 8, 9};
  // clang-format off
  const struct { AutoRotation::ScaleAxis axis; Vector3 expected; } cases[] = {
      {AutoRotation::ScaleAxis::XYZ, {7, 8, 9}},
      {AutoRotation::ScaleAxis::X,   {7, 2, 3}},
      {AutoRotation::ScaleAxis::Y,   {1, 8, 3}},
      {AutoRotation::ScaleAxis::Z,   {1, 2, 9}},
      {static_cast<AutoRotation::ScaleAxis>(9), {7, 8, 9}},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(AutoRotation::ApplyScaleAxis(c.axis, current, target), c.expected);
}

// One loop is a pass out and a pass back, 16 frames here. The end value is therefore reached in
// frames 8, 24 and 40, and frame 48 (index 47) is the first of the lasting zeros. `loop` is off,
// so the count alone keeps it going.
TEST_F(AutoRotationTest, LimitedLoopsPingPongTheirCountAndRestAtTheStart) {
  AutoRotation* mover = Make();
  mover->positionMovement = Move({0, 0, 0}, {1, 0, 0}, 1);
  mover->positionMovement.loop = false;
  mover->positionMovement.useLimitedLoops = true;
  mover->positionMovement.loopCount = 3;
  object->SetActive(true);

  const std::vector<float> xs = TraceX(64);
  EXPECT_EQ(std::count(xs.begin(), xs.end(), 1.0f), 3) << "three arrivals at the end value";
  EXPECT_FLOAT_EQ(xs[0], 0.125f) << "the first value lands in the frame the pass starts";
  for (int frame = 47; frame < 64; ++frame) EXPECT_EQ(xs[frame], 0.0f) << "frame " << frame + 1;
}

// The trace belongs to "Forever", the object made last. In 80 frames, or ten seconds, it reaches 1
// in frames 8, 24, 40, 56 and 72, while "Once" has long been resting at 2.
TEST_F(AutoRotationTest, WithoutLoopsOnePassRestsAtTheEndAndLoopAloneNeverStops) {
  AutoRotation* once = Make("Once");
  once->positionMovement = Move({0, 0, 0}, {2, 0, 0}, 1);
  once->positionMovement.loop = false;
  object->SetActive(true);
  GameObject* first = object;
  AutoRotation* forever = Make("Forever");
  forever->positionMovement = Move({0, 0, 0}, {1, 0, 0}, 1);
  object->SetActive(true);

  const std::vector<float> xs = TraceX(80);
  EXPECT_EQ(first->GetTransform()->LocalPosition().x, 2.0f);
  EXPECT_EQ(std::count(xs.begin(), xs.end(), 1.0f), 5) << "a ping-pong every two seconds";
}

// At half a second a pass takes four frames of 0.25 each. The start delay fills four frames and
// the cycle delay two. There is no pause at the turn, and the second cycle does not repeat the
// start delay.
TEST_F(AutoRotationTest, DelaysComeBeforeTheFirstPassAndBetweenCyclesOnly) {
  AutoRotation* mover = Make();
  mover->positionMovement = Move({0, 0, 0}, {1, 0, 0}, 0.5f);
  mover->positionMovement.useLimitedLoops = true;
  mover->positionMovement.loopCount = 2;
  mover->positionMovement.startDelay = 0.5f;
  mover->positionMovement.delayBetweenCycles = 0.25f;
  object->SetActive(true);

  const std::vector<float> xs = TraceX(20);
  // clang-format off
  const std::vector<float> expected = {0, 0, 0, 0,              // start delay
                                       0.25f, 0.5f, 0.75f, 1,   // forward
                                       0.75f, 0.5f, 0.25f, 0,   // back
                                       0, 0,                    // between cycles
                                       0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f};
  // clang-format on
  EXPECT_EQ(xs, expected);
}

// Looping passes of no length would never give the frame back if they ran one after another
// without waiting. That `RunFrames` returns at all is part of what is tested here.
TEST_F(AutoRotationTest, PassesWithoutDurationTakeAFrameEachInsteadOfHoldingTheFrameUp) {
  AutoRotation* mover = Make();
  mover->positionMovement = Move({0, 0, 0}, {1, 0, 0}, 0);
  mover->rotationMovement = Move({0, 0, 0}, {0, 90, 0}, 0);
  mover->scaleMovement = Move({1, 1, 1}, {2, 2, 2}, 0);
  object->SetActive(true);

  std::vector<float> scales;
  for (int i = 0; i < 4; ++i) {
    world.runtime().RunFrames(1);
    scales.push_back(object->GetTransform()->LocalScale().x);
  }
  EXPECT_EQ(object->GetTransform()->LocalPosition().x, 0.0f) << "a pass without duration sets nothing";
  EXPECT_EQ(scales, (std::vector<float>{1, 2, 1, 2})) << "each scale pass sets its end at once, one pass a step";
}

// Six frames are 0.75 s, so the turn is 0.75 * 90 = 67.5 degrees. The tolerance allows for
// rounding in the conversion to Euler angles.
TEST_F(AutoRotationTest, ContinuousSpinTurnsItsStepPerCycle) {
  AutoRotation* mover = Make();
  mover->rotationMovement = Move({0, 0, 0}, {0, 90, 0}, 1);
  object->SetActive(true);
  world.runtime().RunFrames(6);  // three quarters of the first cycle
  EXPECT_NEAR(object->GetTransform()->LocalEulerAngles().y, 67.5f, 1e-3f);
}

// A unit cube centred at y 5 has its bottom at 4.5. To keep it there the centre must rise by half
// of what the height gains: 5.5 at scale 2, and 6 at scale 3, where the top is at 7.5. Checking in
// each frame catches a scale and a position that are set out of step.
TEST_F(AutoRotationTest, ScaleKeepsThePinnedEdgeInEveryStepAndNeverGoesBelowTheMinimum) {
  AutoRotation* mover = Make();
  object->AddComponent<Engine::MeshFilter>()->SetPrimitive(Engine::PrimitiveType::Cube);
  object->AddComponent<Engine::MeshRenderer>();
  object->GetTransform()->SetPosition({0, 5, 0});
  mover->scaleMovement = Move({1, 1, 1}, {1, 3, 1}, 1);
  mover->scaleMovement.loop = false;
  mover->scaleMovement.pinMode = AutoRotation::PinMode::PinBottom;
  object->SetActive(true);

  auto* renderer = object->GetComponent<Engine::MeshRenderer>();
  for (int i = 0; i < 10; ++i) {
    world.runtime().RunFrames(1);
    EXPECT_NEAR(renderer->GetBounds().Min().y, 4.5f, 1e-4f) << "frame " << i + 1;
  }
  EXPECT_NEAR(object->GetTransform()->LocalScale().y, 3, 1e-5f);
  EXPECT_NEAR(renderer->GetBounds().Max().y, 7.5f, 1e-4f);

  // The floor works on each component by itself: targets 0.1 and 0 both end at 0.3, while y goes
  // on to 2.
  AutoRotation* shrinker = Make("Shrinker");
  shrinker->scaleMovement = Move({1, 1, 1}, {0.1f, 2, 0}, 0.25f);
  shrinker->scaleMovement.loop = false;
  object->SetActive(true);
  world.runtime().RunFrames(4);
  EXPECT_EQ(object->GetTransform()->LocalScale(), (Vector3{0.3f, 2, 0.3f}));
}

TEST_F(AutoRotationTest, OnlyTheMasterRunsItAndANewMasterStartsOverWithItsDelays) {
  RoomRole::Set(true, false);
  AutoRotation* mover = Make();
  mover->positionMovement = Move({0, 0, 0}, {1, 0, 0}, 1);
  mover->positionMovement.startDelay = 0.25f;
  object->SetActive(true);
  world.runtime().RunFrames(8);
  EXPECT_EQ(object->GetTransform()->LocalPosition().x, 0.0f) << "another device is the master";

  // The switch falls between two frames, so the quarter-second delay runs out in the second frame
  // after it, and that frame already shows the first value, 0.125.
  RoomRole::SwitchMasterClient(true);
  EXPECT_EQ(TraceX(4), (std::vector<float>{0, 0.125f, 0.25f, 0.375f})) << "from the start, after its delay";

  // Losing the role freezes the object where it stands. It does not go back to its start value.
  RoomRole::SwitchMasterClient(false);
  EXPECT_EQ(TraceX(3), (std::vector<float>{0.375f, 0.375f, 0.375f})) << "a device no longer master stops";
}

}  // namespace
}  // namespace Game::Scripts::Level
