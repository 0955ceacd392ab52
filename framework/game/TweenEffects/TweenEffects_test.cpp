/*
 * Runs the effect components in a simulated world and checks where their transforms stand at
 * chosen moments. A test places its objects, starts an effect, steps whole frames with RunTo and
 * compares scale, position or rotation with worked values. RunTo takes an absolute time on the
 * clock kept in now, so the times in a test must rise; tests that loop over cases count from now
 * or from a saved start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventData.h"
#include "framework/game/TweenEffects/CompositeTweenObject.h"
#include "framework/game/TweenEffects/JellyEffectExtensions.h"
#include "framework/game/TweenEffects/JellyEffectObject.h"
#include "framework/game/TweenEffects/JumpEffectObject.h"
#include "framework/game/TweenEffects/PulsingEffectObject.h"
#include "framework/game/TweenEffects/PunchPositionEffect.h"
#include "framework/game/TweenEffects/RotationEffectObject.h"
#include "framework/game/TweenEffects/TapTweenEffect.h"

namespace {

using namespace Additions::TweenEffects;
using Engine::Vector3;

// The time-to-frames conversion relies on this matching the step that RunFrames advances by.
constexpr float kFrame = 1.0f / 60.0f;

class TweenEffects : public ::testing::Test {
 protected:
  Engine::Testing::TestWorld world;
  float now = 0;  // game seconds run by this test

  void RunTo(float seconds) {
    // Rounds to the nearest whole frame: going from 0 to 0.25 s runs 15 frames.
    int frames = static_cast<int>((seconds - now) / kFrame + 0.5f);
    world.runtime().RunFrames(frames);
    // Adds the frames run, not the time asked for, so rounding does not pile up over several
    // calls.
    now += frames * kFrame;
  }
  // An object whose components are all in place before their creation callbacks run, as
  // when a data file places it.
  template <typename T>
  T* Place(const std::string& name, Vector3 scale = {1, 1, 1}, void (*setup)(T&) = nullptr) {
    auto* go = Engine::GameObject::Create(name);
    go->SetActive(false);
    go->GetTransform()->SetLocalScale(scale);
    T* component = go->AddComponent<T>();
    // A plain function pointer accepts only lambdas without captures. It runs before activation,
    // so settings such as playOnAwake are in place when OnEnable reads them.
    if (setup) setup(*component);
    go->SetActive(true);
    return component;
  }
  static void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& when) {
    SCOPED_TRACE(when);
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
  }
};

TEST_F(TweenEffects, PulsingDefaultsSwellXAndYTwiceThenRestAndRepeatKeepingDepth) {
  // Depth starts at 2, unlike x and y, so a pulse that scaled z or reset it to 1 would be caught.
  auto* pulse = Place<PulsingEffect::PulsingEffectObject>("pulse", {1, 1, 2});
  pulse->Play();
  struct Sample {
    float time;
    Vector3 scale;
  };
  // 2 pulses of 0.15 s up and 0.15 s down, a 1.1 s rest, then again: 1.7 s per cycle.
  const std::vector<Sample> samples = {
      {0.15f, {1.1f, 1.1f, 2}}, {0.30f, {1, 1, 2}},       {0.45f, {1.1f, 1.1f, 2}}, {0.60f, {1, 1, 2}},
      {1.20f, {1, 1, 2}},       {1.85f, {1.1f, 1.1f, 2}}, {2.00f, {1, 1, 2}},       {2.15f, {1.1f, 1.1f, 2}},
  };
  // The 1.20 s sample falls in the rest, and 1.85 s is 1.7 + 0.15, the first peak of the second
  // cycle.
  for (const auto& s : samples) {
    RunTo(s.time);
    ExpectNear(pulse->GetTransform()->LocalScale(), s.scale, 0.01f, "at " + std::to_string(s.time) + " s");
  }
  EXPECT_TRUE(pulse->IsPlaying());
}

TEST_F(TweenEffects, PulsingPlayWhilePlayingKeepsItsTweenAndCancelsAGentleStop) {
  auto* pulse = Place<PulsingEffect::PulsingEffectObject>("pulse");
  Engine::Tween first = pulse->Play();
  RunTo(0.5f);
  pulse->Stop(false);
  // Play has to hand back the same tween and also withdraw the pending stop, or the pulse would
  // end at 1.7 s.
  EXPECT_TRUE(pulse->Play() == first);
  RunTo(2.0f);  // past the end of the first cycle (1.7 s): still pulsing
  EXPECT_TRUE(pulse->IsPlaying());
  EXPECT_TRUE(first.IsActive());
}

TEST_F(TweenEffects, PulsingGentleStopFinishesTheCycleThenRewinds) {
  auto* pulse = Place<PulsingEffect::PulsingEffectObject>("pulse");
  Engine::Tween tween = pulse->Play();
  RunTo(0.15f);
  pulse->Stop(false);
  // At 1.0 s both pulses are over and the rest is running, so the scale already looks finished and
  // the handle is what shows the cycle is still alive.
  RunTo(1.0f);
  EXPECT_TRUE(tween.IsActive());  // the cycle goes on to its end at 1.7 s
  // A second cycle would be at its 1.1 peak here, so a scale of 1 proves that none began.
  RunTo(1.85f);
  EXPECT_FALSE(pulse->IsPlaying());
  ExpectNear(pulse->GetTransform()->LocalScale(), {1, 1, 1}, 1e-4f, "after the stop");
}

TEST_F(TweenEffects, PulsingStopsAtOnceOnPressOnlyWhenAsked) {
  for (bool stopOnClick : {true, false}) {
    SCOPED_TRACE(stopOnClick);
    auto* pulse = Place<PulsingEffect::PulsingEffectObject>("pulse");
    pulse->stopPulseOnClick = stopOnClick;
    pulse->Play();
    // Both cases share one clock, hence the offset from now. After 0.1 s the first swell is
    // partway up, so a scale of 1 after the press has to come from a rewind.
    RunTo(now + 0.1f);
    Engine::UI::PointerEventData press;
    pulse->OnPointerDown(press);
    EXPECT_EQ(pulse->IsPlaying(), !stopOnClick);
    if (stopOnClick) ExpectNear(pulse->GetTransform()->LocalScale(), {1, 1, 1}, 1e-4f, "rewound");
  }
}

TEST_F(TweenEffects, PulsingPlaysOnEnableAfterItsRealTimeDelay) {
  using Pulse = PulsingEffect::PulsingEffectObject;
  auto* pulse = Place<Pulse>("pulse", {1, 1, 1}, [](Pulse& p) {
    p.playOnAwake = true;
    p.delayToAwakePulse = 0.5f;
  });
  // The two checks at 0.4 s and 0.6 s lie on either side of the 0.5 s delay.
  RunTo(0.4f);
  EXPECT_FALSE(pulse->IsPlaying());
  RunTo(0.6f);
  EXPECT_TRUE(pulse->IsPlaying());
  pulse->SetEnabled(false);
  EXPECT_FALSE(pulse->IsPlaying());
}

TEST_F(TweenEffects, JellyDefaultsSqueezeThreeTimesShrinkingThenRelease) {
  auto* jelly = Place<JellyEffect::JellyEffectObject>("jelly");
  jelly->Play();
  struct Sample {
    float time;
    float x, y;
  };
  // x and y move by opposite amounts. The x offsets are 0.1, -0.05 and 0.0333, that is 0.1 divided
  // by 1, 2 and 3 with the sign alternating, and then zero.
  const std::vector<Sample> samples = {{0.1f, 1.1f, 0.9f},
                                       {0.2f, 0.95f, 1.05f},
                                       {0.3f, 1.0333f, 0.9667f},
                                       {0.45f, 1, 1}};
  for (const auto& s : samples) {
    RunTo(s.time);
    Vector3 scale = jelly->GetTransform()->LocalScale();
    SCOPED_TRACE("at " + std::to_string(s.time) + " s");
    EXPECT_NEAR(scale.x, s.x, 0.005f);
    EXPECT_NEAR(scale.y, s.y, 0.005f);
  }
  EXPECT_FALSE(jelly->JellyTween().IsActive());
}

TEST_F(TweenEffects, JellyStopAtOnceRestoresTheBakedScale) {
  // A rest scale of 2 tells a true restore from a reset to 1.
  auto* jelly = Place<JellyEffect::JellyEffectObject>("jelly", {2, 2, 2});
  jelly->Play();
  RunTo(0.05f);
  jelly->Stop(true);
  ExpectNear(jelly->GetTransform()->LocalScale(), {2, 2, 2}, 1e-5f, "restored");
  EXPECT_FALSE(jelly->JellyTween().IsActive());

  // Offsets of 0.5 on a rest scale of 2 give 2.5 and 1.5 after 0.2 s. The next 0.15 s covers the
  // 0.1 s release with some frames to spare.
  Engine::Tween tween = JellyEffect::JellyEffectExtensions::DoJelly(jelly->GetTransform(), {0.5f, 0.5f}, 0.2f, 0.1f, 1);
  RunTo(now + 0.2f);
  EXPECT_NEAR(jelly->GetTransform()->LocalScale().x, 2.5f, 0.01f);
  EXPECT_NEAR(jelly->GetTransform()->LocalScale().y, 1.5f, 0.01f);
  RunTo(now + 0.15f);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenEffects, RotationSpinsEndlesslyAndASecondPlayLeavesOnlyOneSpinForStop) {
  using Spin = RotationEffect::RotationEffectObject;
  auto* spin = Place<Spin>("spin", {1, 1, 1}, [](Spin& r) {
    r.rotation = RotationEffect::Rotation(2, {0, 0, 1}, false);
  });
  spin->Play();
  RunTo(0.5f);
  // 0.5 s of a 2 s turn is 90 degrees. 2.5 s is one full turn plus the same quarter, so reading 90
  // again shows that the spin has looped.
  EXPECT_NEAR(spin->GetTransform()->LocalEulerAngles().z, 90, 0.5f);
  RunTo(2.5f);  // into the second turn
  EXPECT_NEAR(spin->GetTransform()->LocalEulerAngles().z, 90, 0.5f);

  // If Play dropped the old handle without killing its tween, that spin would survive the Stop
  // below and go on turning the object.
  spin->Play();
  spin->Stop(true);
  Engine::Quaternion stoppedAt = spin->GetTransform()->LocalRotation();
  RunTo(3.0f);
  // A quaternion and its negative are the same rotation, so the absolute dot product is compared
  // with 1.
  EXPECT_NEAR(std::fabs(glm::dot(spin->GetTransform()->LocalRotation(), stoppedAt)), 1, 1e-5f);
  EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
}

TEST_F(TweenEffects, JumpHopsUpAndBackAndStopReturnsToTheStart) {
  auto* jump = Place<JumpEffect::JumpEffectObject>("jump");
  // Starting at x = 1 tells a return to the start from a return to the origin.
  jump->GetTransform()->SetLocalPosition({1, 0, 0});
  jump->Play();
  RunTo(0.25f);
  ExpectNear(jump->GetTransform()->LocalPosition(), {1, 0.5f, 0}, 0.01f, "at the top");
  RunTo(0.5f);
  ExpectNear(jump->GetTransform()->LocalPosition(), {1, 0, 0}, 0.01f, "landed");

  jump->Play();
  RunTo(0.6f);
  jump->Stop(true);
  // The handle itself must be empty here, not merely inactive.
  EXPECT_FALSE(jump->CurrentTween());
  ExpectNear(jump->GetTransform()->LocalPosition(), {1, 0, 0}, 1e-4f, "stopped");
}

TEST_F(TweenEffects, PunchPlaysOnEnableAndSpringsBack) {
  auto* punch = Place<PunchPositionEffect>("punch", {1, 1, 1}, [](PunchPositionEffect& p) { p._playOnAwake = true; });
  RunTo(0.1f);
  EXPECT_GT(punch->GetTransform()->LocalPosition().z, 1);
  Engine::Tween tween = punch->CurrentTween();
  EXPECT_TRUE(punch->Play() == tween);  // still running: the same punch
  RunTo(0.6f);
  ExpectNear(punch->GetTransform()->LocalPosition(), {0, 0, 0}, 1e-3f, "sprung back");
  EXPECT_FALSE(punch->CurrentTween().IsActive());
}

TEST_F(TweenEffects, CompositeJoinsOrAppendsItsMembersInOrder) {
  struct Case {
    CompositeMode mode;
    float firstDone, secondDone;
  };
  // Two hops of 0.5 s end at 1.0 s when appended and at 0.5 s when joined.
  for (const Case& c : {Case{CompositeMode::Append, 0.5f, 1.0f}, Case{CompositeMode::Join, 0.5f, 0.5f}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    auto* go = Engine::GameObject::Create("composite");
    go->SetActive(false);
    auto* a = Engine::GameObject::Create("a")->AddComponent<JumpEffect::JumpEffectObject>();
    auto* b = Engine::GameObject::Create("b")->AddComponent<JumpEffect::JumpEffectObject>();
    auto* composite = go->AddComponent<CompositeTweenObject>();
    composite->_mode = c.mode;
    composite->_effects = {Engine::Ref<TweenEffectObject>(a), Engine::Ref<TweenEffectObject>(b)};
    go->SetActive(true);
    float start = now;
    Engine::Tween tween = composite->Play();
    // At 0.25 s the first hop is at its top, and b is up with it only when joined. At 0.75 s this
    // turns round: b peaks when appended and has landed when joined.
    RunTo(start + 0.25f);
    EXPECT_NEAR(a->GetTransform()->LocalPosition().y, 0.5f, 0.01f);
    EXPECT_NEAR(b->GetTransform()->LocalPosition().y, c.mode == CompositeMode::Join ? 0.5f : 0, 0.01f);
    RunTo(start + 0.75f);
    EXPECT_NEAR(b->GetTransform()->LocalPosition().y, c.mode == CompositeMode::Join ? 0 : 0.5f, 0.01f);
    // The extra 0.05 s is three frames past the expected end, which leaves room for the tween to
    // finish.
    RunTo(start + c.secondDone + 0.05f);
    EXPECT_FALSE(tween.IsActive());
  }
}

TEST_F(TweenEffects, CompositeRefusesAnUnknownModeAndDropsItselfFromItsList) {
  Engine::Testing::LogCapture log;
  auto* go = Engine::GameObject::Create("composite");
  go->SetActive(false);
  auto* sibling = go->AddComponent<JumpEffect::JumpEffectObject>();
  auto* composite = go->AddComponent<CompositeTweenObject>();
  composite->_effects = {Engine::Ref<TweenEffectObject>(composite), Engine::Ref<TweenEffectObject>(sibling)};
  composite->_mode = CompositeMode::Unknown;
  // Activation is what makes the composite check its list, so the log and the list are examined
  // after this call.
  go->SetActive(true);
  EXPECT_TRUE(log.Contains("Cannot add self to the list of effects"));
  // An ASSERT, because the next line indexes the first element and needs it to exist.
  ASSERT_EQ(composite->_effects.size(), 1u);
  EXPECT_EQ(composite->_effects[0].Get(), sibling);
  try {
    composite->Play();
    // Reached only when Play returns normally; without it a missing exception would pass
    // unnoticed.
    ADD_FAILURE() << "no error for the Unknown mode";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Composite mode 0 is not supported!");
  }
}

TEST_F(TweenEffects, CompositeWithAnEmptyListTakesTheOtherEffectsOnItsObject) {
  auto* go = Engine::GameObject::Create("composite");
  go->SetActive(false);
  auto* jump = go->AddComponent<JumpEffect::JumpEffectObject>();
  auto* jelly = go->AddComponent<JellyEffect::JellyEffectObject>();
  auto* composite = go->AddComponent<CompositeTweenObject>();
  go->SetActive(true);
  // The composite leaves itself out and keeps the order in which the components were added.
  ASSERT_EQ(composite->_effects.size(), 2u);
  EXPECT_EQ(composite->_effects[0].Get(), jump);
  EXPECT_EQ(composite->_effects[1].Get(), jelly);
  Engine::Task<> played = composite->PlayAsync();
  RunTo(0.2f);
  EXPECT_FALSE(played.IsCompleted());
  // Stopping must also release whoever awaits PlayAsync; the run to 0.25 s gives the task three
  // frames to complete.
  composite->Stop(true);
  RunTo(0.25f);
  EXPECT_TRUE(played.IsCompleted());
  ExpectNear(go->GetTransform()->LocalPosition(), {0, 0, 0}, 1e-4f, "rewound");
}

TEST_F(TweenEffects, TapShrinksItsTargetFromTheTargetsOwnScaleAndRestartsOnASecondPress) {
  auto* big = Engine::GameObject::Create("big")->GetTransform();
  big->SetLocalScale({2, 2, 2});
  // A static needs no capture, which lets the setup lambda below convert to the plain function
  // pointer that Place takes.
  static Engine::Transform* targetOfTap;
  targetOfTap = big;
  auto* tap = Place<TapTweenEffect>("button", {1, 1, 1}, [](TapTweenEffect& t) { t.target = targetOfTap; });
  Engine::UI::PointerEventData press;
  tap->OnPointerDown(press);
  RunTo(0.1f);
  ExpectNear(big->LocalScale(), {1.9f, 1.9f, 1.9f}, 0.01f, "pressed down");
  Engine::Tween first = tap->ScaleSequence();
  // The second press comes at the bottom of the first, at scale 1.9. Its goal is still 2 × 0.95 =
  // 1.9, not 1.9 × 0.95 = 1.805, because the sequence is built from the rest scale.
  tap->OnPointerDown(press);
  EXPECT_FALSE(first.IsActive());
  RunTo(0.2f);
  ExpectNear(big->LocalScale(), {1.9f, 1.9f, 1.9f}, 0.01f, "second press down");
  RunTo(0.3f);
  ExpectNear(big->LocalScale(), {2, 2, 2}, 0.01f, "back up");
  ExpectNear(tap->GetTransform()->LocalScale(), {1, 1, 1}, 1e-6f, "the button itself untouched");
}

}  // namespace
