/*
 * Drives the tween helpers against a simulated world and checks the transform, colour or routine
 * state they leave behind. The fixture supplies one box and a linear one-unit move, so elapsed
 * time can be read straight off the box's height. Each test creates tweens, advances whole frames
 * and then compares positions, so results depend on the frames run and not on wall-clock time. Two
 * classes named TweenHandleExtensions are in play: the global one is used by its plain name, the
 * namespaced one through the alias AdditionalHandles.
 */
#include "framework/game/TweenHandleExtensions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/game/Additional/TweenHandleExtensions.h"
#include "framework/game/TweenExtensions.h"

namespace {

using Game::Scripts::Extensions::TweenExtensions;
using AdditionalHandles = Game::Scripts::Additional::Extensions::TweenHandleExtensions;

// Members are built in declaration order, so the world exists before the box is created in it, and
// it outlives the box pointer. GoogleTest makes a new fixture for each test, so no test sees
// another's box position.
class TweenHelpers : public ::testing::Test {
 protected:
  Engine::Testing::TestWorld world;
  Engine::Transform* box = Engine::GameObject::Create("box")->GetTransform();
  // With linear ease and a rise of exactly 1, the height equals the elapsed fraction: 0.25 s into
  // a 1 s move gives y = 0.25.
  Engine::Tween MoveUp(float seconds = 1) {
    return Engine::Tweens::LocalMove(box, {0, 1, 0}, seconds).SetEase(Engine::Ease::Linear);
  }
  // Converts seconds to frames at 60 per second. Adding 0.5 before the cast rounds to the nearest
  // frame, so a product that lands just under a whole number does not lose one: 0.4 s gives 24
  // frames, 0.05 s gives 3.
  void RunSeconds(float seconds) { world.runtime().RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }
};

TEST_F(TweenHelpers, EveryIfValidCallOnAnEmptyOrKilledHandleDoesNothing) {
  // Killed before any frame runs, so the box is still at the origin and a wrongly applied
  // completion would show as y = 1.
  Engine::Tween killed = MoveUp();
  killed.Kill();
  // The lambdas give helpers with different parameter lists one signature, so a single loop can
  // put them all through the same checks.
  const std::vector<std::pair<std::string, std::function<void(const Engine::Tween&)>>> calls = {
      {"KillIfValid", [](const Engine::Tween& t) { TweenHandleExtensions::KillIfValid(t); }},
      {"RewindAndKillIfValid", [](const Engine::Tween& t) { TweenHandleExtensions::RewindAndKillIfValid(t); }},
      {"KillIfValid(complete)", [](const Engine::Tween& t) { TweenExtensions::KillIfValid(t, true); }},
      {"PlayIfValid", [](const Engine::Tween& t) { TweenExtensions::PlayIfValid(t); }},
      {"PauseIfValid", [](const Engine::Tween& t) { TweenExtensions::PauseIfValid(t); }},
      {"CompleteIfValid", [](const Engine::Tween& t) { AdditionalHandles::CompleteIfValid(t); }},
      {"Additional KillIfValid", [](const Engine::Tween& t) { AdditionalHandles::KillIfValid(t, true); }},
  };
  for (const auto& [name, call] : calls) {
    SCOPED_TRACE(name);
    // Two kinds of invalid handle are tried: one that never held a tween, and one whose tween was
    // killed.
    EXPECT_NO_THROW(call(Engine::Tween{}));
    EXPECT_NO_THROW(call(killed));
    EXPECT_FALSE(killed.IsActive());
    EXPECT_EQ(box->LocalPosition(), Engine::Vector3(0, 0, 0));  // a killed tween is never completed
  }
  EXPECT_FALSE(TweenHandleExtensions::IsValid(Engine::Tween{}));
  EXPECT_FALSE(TweenHandleExtensions::IsValid(killed));
  // A new tween counts as valid at once, before a frame has advanced it.
  EXPECT_TRUE(TweenHandleExtensions::IsValid(MoveUp()));
}

// Each case is called half-way through a 1 s move, which tells the outcomes apart: 0.5 means
// stopped in place, 0 rewound, 1 completed.
TEST_F(TweenHelpers, KillsOnAValidHandleCompleteOnlyWhenAsked) {
  struct Case {
    const char* name;
    std::function<void(const Engine::Tween&)> call;
    float expectedY;
  };
  const std::vector<Case> cases = {
      {"KillIfValid keeps the reached value", [](const Engine::Tween& t) { TweenHandleExtensions::KillIfValid(t); },
       0.5f},
      {"RewindAndKillIfValid goes back to the start",
       [](const Engine::Tween& t) { TweenHandleExtensions::RewindAndKillIfValid(t); }, 0},
      {"KillIfValid(complete) jumps to the end", [](const Engine::Tween& t) { TweenExtensions::KillIfValid(t, true); },
       1},
      {"CompleteIfValid jumps to the end", [](const Engine::Tween& t) { AdditionalHandles::CompleteIfValid(t); }, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case leaves the box at 0.5, 0 or 1, so it goes back to the origin to make the
    // expected heights hold for every row.
    box->SetLocalPosition({0, 0, 0});
    Engine::Tween tween = MoveUp();
    RunSeconds(0.5f);
    c.call(tween);
    // One frame moves the box by 1/60, about 0.017, so a tolerance of 0.02 forgives a single frame
    // of difference but not two.
    EXPECT_NEAR(box->LocalPosition().y, c.expectedY, 0.02f);
    EXPECT_FALSE(tween.IsActive());
    // Runs through the time the move would still have needed, to show that nothing keeps driving
    // the box after the call.
    RunSeconds(0.5f);
    EXPECT_NEAR(box->LocalPosition().y, c.expectedY, 0.02f);
  }
}

TEST_F(TweenHelpers, PauseIfValidPausesOnlyAPlayingTweenAndPlayIfValidResumes) {
  Engine::Tween tween = MoveUp();
  RunSeconds(0.25f);
  TweenExtensions::PauseIfValid(tween);
  EXPECT_FALSE(tween.IsPlaying());
  TweenExtensions::PauseIfValid(tween);  // already paused: nothing changes
  // Without the pause these 0.5 s would carry the box from 0.25 to 0.75.
  RunSeconds(0.5f);
  EXPECT_NEAR(box->LocalPosition().y, 0.25f, 0.02f);
  TweenExtensions::PlayIfValid(tween);
  // Resuming continues from the paused point: 0.25 s before the pause plus 0.25 s after it gives
  // 0.5.
  RunSeconds(0.25f);
  EXPECT_NEAR(box->LocalPosition().y, 0.5f, 0.02f);
}

// A host for the wait routines.
class Host : public Engine::Behaviour {};

TEST_F(TweenHelpers, WaitForCompleteCancellableEndsOnKillCompletionOrPercent) {
  auto* host = box->GetGameObject()->AddComponent<Host>();

  // No frame is run between the start and the check, so the wait on an empty handle must finish
  // inside StartRoutine itself.
  Engine::RoutineHandle forEmpty = host->StartRoutine(TweenExtensions::WaitForCompleteCancellable(Engine::Tween{}));
  EXPECT_FALSE(forEmpty.IsRunning());

  Engine::Tween killedHalfway = MoveUp();
  Engine::RoutineHandle untilKilled = host->StartRoutine(TweenExtensions::WaitForCompleteCancellable(killedHalfway));
  RunSeconds(0.5f);
  EXPECT_TRUE(untilKilled.IsRunning());
  killedHalfway.Kill();
  // The routine is given one frame to notice the kill.
  world.runtime().RunFrames(1);
  EXPECT_FALSE(untilKilled.IsRunning());

  Engine::Tween toEnd = MoveUp(0.5f);
  Engine::RoutineHandle untilComplete = host->StartRoutine(TweenExtensions::WaitForCompleteCancellable(toEnd));
  // Checked on both sides of the end of a 0.5 s move: still waiting at 0.4 s, finished by 0.6 s.
  RunSeconds(0.4f);
  EXPECT_TRUE(untilComplete.IsRunning());
  RunSeconds(0.2f);
  EXPECT_FALSE(untilComplete.IsRunning());

  // Two loops of 1 s: half of the whole is reached after 1 s.
  Engine::Tween looped = MoveUp().SetLoops(2);
  Engine::RoutineHandle untilHalf = host->StartRoutine(TweenExtensions::WaitForCompleteCancellable(looped, 0.5f));
  int framesToHalf = 0;
  // The cap of 200 frames turns a wait that never ends into a failed expectation instead of a hung
  // test.
  while (untilHalf.IsRunning() && framesToHalf < 200) {
    world.runtime().RunFrames(1);
    ++framesToHalf;
  }
  // Progress here is measured over both loops, so 1 s of 2 s is 0.5; measured over a single loop,
  // 0.5 would already come at 30 frames.
  EXPECT_GE(looped.ElapsedPercentage(true), 0.5f);
  EXPECT_NEAR(framesToHalf, 60, 2);
}

// Duration is distance divided by speed, with the distance taken from the origin: 5 / 2 = 2.5 s, 6
// / 3 = 2 s, 4 / 4 = 1 s and 1 / 0.5 = 2 s. The negative x target shows that the distance is
// unsigned, and a target already reached gives a duration of 0.
TEST_F(TweenHelpers, SpeedBasedMovesTakeDistanceOverSpeed) {
  struct Case {
    const char* name;
    std::function<Engine::Tween(Engine::Transform*)> make;
    float expectedDuration;
    Engine::Vector3 end;
  };
  const std::vector<Case> cases = {
      {"world move 3-4-5",
       [](Engine::Transform* t) {
         return TweenExtensions::DOMoveWithSpeed(t, {3, 4, 0}, 2);
       },
       2.5f,
       {3, 4, 0}},
      {"local move",
       [](Engine::Transform* t) {
         return TweenExtensions::DOLocalMoveBySpeed(t, {0, 0, 6}, 3);
       },
       2,
       {0, 0, 6}},
      {"x only", [](Engine::Transform* t) { return TweenExtensions::DOMoveXWithSpeed(t, -4, 4); }, 1, {-4, 0, 0}},
      {"y only", [](Engine::Transform* t) { return TweenExtensions::DOMoveYWithSpeed(t, 1, 0.5f); }, 2, {0, 1, 0}},
      {"x already there",
       [](Engine::Transform* t) { return TweenExtensions::DOMoveXWithSpeed(t, 0, 4); },
       0,
       {0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    box->SetLocalPosition({0, 0, 0});
    Engine::Tween tween = c.make(box);
    EXPECT_FLOAT_EQ(tween.Duration(), c.expectedDuration);
    // The extra 0.05 s adds three frames, enough to carry the tween past its end; for the
    // zero-length move they are the only frames run.
    RunSeconds(c.expectedDuration + 0.05f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_NEAR(glm::distance(box->Position(), c.end), 0, 1e-4f);
  }
}

// The sink is half of the starting height, 3 / 2 = 1.5, so y goes from 2 to 0.5. Half of the
// height actually lost would be 1.25 and would leave y at 0.75.
TEST_F(TweenHelpers, ScaleToGroundShrinksAndSinksByHalfTheHeightReadAtTheCall) {
  box->SetLocalPosition({0, 2, 0});
  box->SetLocalScale({1, 3, 1});
  TweenExtensions::DOScaleToGround(box, 0.5f, 1);
  RunSeconds(1.1f);
  EXPECT_NEAR(box->LocalPosition().y, 0.5f, 1e-4f);
  EXPECT_NEAR(box->LocalScale().y, 0.5f, 1e-4f);
}

TEST_F(TweenHelpers, RotateAroundTurnsTwoLinearHalfTurnsAboutLocalZ) {
  Engine::Tween first = AdditionalHandles::DORotateAround(box, 2);
  // Only the first half turn is returned, so its duration is 1 s out of the 2 s asked for.
  EXPECT_FLOAT_EQ(first.Duration(), 1);
  RunSeconds(0.5f);  // a quarter turn clockwise
  EXPECT_NEAR(box->LocalEulerAngles().z, 270, 0.5f);
  RunSeconds(1.0f);  // into the second half: three quarters
  EXPECT_NEAR(box->LocalEulerAngles().z, 90, 0.5f);
  RunSeconds(1.0f);
  EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);  // the second half chains nothing
}

// The getter and setter capture the local rotation by reference, so it has to outlive the tween;
// the test runs 1.1 s of frames to finish the 1 s tween before returning.
TEST_F(TweenHelpers, ToQuaternionRunsOnEulerAngles) {
  Engine::Quaternion rotation = Engine::Rotation::Euler(0, 0, 10);
  Engine::Tween tween = TweenExtensions::ToQuaternion([&] { return rotation; },
                                                      [&](Engine::Quaternion q) { rotation = q; },
                                                      Engine::Rotation::Euler(0, 0, 350), 1)
                            .SetEase(Engine::Ease::Linear);
  RunSeconds(0.5f);
  // Half-way between 10 and 350 degrees is 180, not the shortest-way 0.
  EXPECT_NEAR(Engine::Rotation::ToEuler(rotation).z, 180, 0.5f);
  RunSeconds(0.6f);
  EXPECT_NEAR(Engine::Rotation::ToEuler(rotation).z, 350, 0.1f);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenHelpers, ColourTweensKeepAlphaOrWriteParticleStartColours) {
  auto* imageObject = Engine::GameObject::Create("image");
  auto* image = imageObject->AddComponent<Engine::UI::Image>();
  image->SetColor({1, 1, 1, 0.5f});
  // The target's alpha of 1 must be ignored. Changing alpha to 0.2 half-way shows that the tween
  // leaves the current alpha alone rather than restoring the 0.5 it started with.
  TweenExtensions::DoColorWithoutA(image, {0, 0, 0, 1}, 1).SetEase(Engine::Ease::Linear);
  RunSeconds(0.5f);
  image->SetColor({image->GetColor().r, image->GetColor().g, image->GetColor().b, 0.2f});  // changed meanwhile
  RunSeconds(0.6f);
  EXPECT_NEAR(image->GetColor().r, 0, 1e-4f);
  EXPECT_FLOAT_EQ(image->GetColor().a, 0.2f);

  auto* particles = Engine::GameObject::Create("particles")->AddComponent<Engine::ParticleSystem>();
  particles->SetStartColor(Engine::MinMaxGradient(Engine::Color{1, 1, 1, 1}));
  TweenExtensions::DoColor(particles, {1, 0, 0, 1}, 1);
  RunSeconds(1.1f);
  EXPECT_EQ(particles->StartColor().Color(), (Engine::Color{1, 0, 0, 1}));

  // With a two-colour gradient each end is multiplied by the given colour, channel by channel: the
  // minimum's red becomes 0.5 * 0.5 = 0.25 and the maximum's blue 0.5 * 1 = 0.5.
  particles->SetStartColor(Engine::MinMaxGradient(Engine::Color{0.5f, 1, 1, 1}, Engine::Color{1, 1, 0.5f, 1}));
  TweenExtensions::DoStartColor(particles, {0.5f, 0.5f, 1, 1}, 1);
  RunSeconds(1.1f);
  EXPECT_EQ(particles->StartColor().colorMin, (Engine::Color{0.25f, 0.5f, 1, 1}));
  EXPECT_EQ(particles->StartColor().colorMax, (Engine::Color{0.5f, 0.5f, 0.5f, 1}));
}

}  // namespace
