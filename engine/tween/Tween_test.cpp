/*
 * Runs tweens through a real Runtime with a fixed frame length and checks the values and callbacks
 * they produce. Most tests build their tween with Linear, which writes the fixture's value and
 * logs each callback in journal, then step frames and compare both. The linear ease makes expected
 * values simple proportions of the time played.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

namespace {

// Frames of 0.125 s (binary-exact) so tween times land on frames.
class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetEcho(false); }
  void TearDown() override { Log::SetEcho(true); }

  // The callbacks capture the fixture. Its journal is destroyed before runtime, which works
  // because the manager's destructor abandons tweens without running callbacks.
  Tween Linear(float end, float duration) {
    return Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration)
        .SetEase(Ease::Linear)
        .OnStart([this] { journal.push_back("start"); })
        .OnStepComplete([this] { journal.push_back("step"); })
        .OnComplete([this] { journal.push_back("complete"); })
        .OnKill([this] { journal.push_back("kill"); });
  }
  // Adding a half rounds to the nearest frame: 0.375 s gives 3.5, cut to 3 frames.
  void RunSeconds(float seconds) { runtime.RunFrames(static_cast<int>(seconds / 0.125f + 0.5f)); }

  Runtime runtime{RuntimeOptions{.frameDelta = 0.125f}};
  float value = 0;
  std::vector<std::string> journal;
};

using Journal = std::vector<std::string>;

TEST_F(TweenTest, PlaysFromTheStartValueToTheEndAndDies) {
  Tween t = Linear(10, 1);
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(value, 5);
  EXPECT_TRUE(t.IsPlaying());
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_FALSE(t.IsActive());
  // A finished single cycle reports its step before completion, and the default auto-kill adds the
  // kill last.
  EXPECT_EQ(journal, (Journal{"start", "step", "complete", "kill"}));
}

struct LoopCase {
  const char* name;
  int loops;
  LoopType type;
  float at;  // seconds played
  float expected;
  int steps;  // step-complete callbacks so far
  bool complete;
};

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
  // With a change of 10 over 1 s, 1.5 s is halfway through cycle 1. Yoyo mirrors that to 1 - 0.5,
  // giving 5, while Incremental starts the cycle at 10 and gives 15. At 10.25 s the endless tween
  // has finished ten cycles and is a quarter into the next, giving 2.5.
  const LoopCase cases[] = {
      {"restart mid second cycle", 3, LoopType::Restart, 1.5f, 5, 1, false},
      {"restart at the end", 3, LoopType::Restart, 3.0f, 10, 3, true},
      {"yoyo coming back", 2, LoopType::Yoyo, 1.5f, 5, 1, false},
      {"yoyo ends at the start", 2, LoopType::Yoyo, 2.0f, 0, 2, true},
      {"yoyo odd count ends at the end", 3, LoopType::Yoyo, 3.0f, 10, 3, true},
      {"incremental adds the change", 2, LoopType::Incremental, 1.5f, 15, 1, false},
      {"incremental end", 2, LoopType::Incremental, 2.0f, 20, 2, true},
      {"endless never completes", -1, LoopType::Restart, 10.25f, 2.5f, 10, false},
  };
  for (const auto& c : cases) {
    value = 0;
    journal.clear();
    // Without auto-kill a completed tween stays active, so its state can still be read after the
    // run.
    Tween t = Linear(10, 1).SetLoops(c.loops, c.type).SetAutoKill(false);
    RunSeconds(c.at);
    EXPECT_NEAR(value, c.expected, 1e-4f) << c.name;
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "step"), c.steps) << c.name;
    EXPECT_EQ(t.IsComplete(), c.complete) << c.name;
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "complete"), c.complete ? 1 : 0) << c.name;
    // Unfinished cases, the endless one above all, would otherwise keep writing value during the
    // next case.
    t.Kill();
  }
}

TEST_F(TweenTest, DelayedTweensReadTheirStartValueWhenTheyStart) {
  // The first 3 frames stay inside the delay. After 8 frames 0.5 s has been played, halfway from 4
  // to 10, which is 7.
  Tween t = Linear(10, 1).SetDelay(0.5f);
  value = 4;  // changed after the tween was made, before its delay ended
  RunSeconds(0.375f);
  EXPECT_FLOAT_EQ(value, 4);
  EXPECT_TRUE(journal.empty());
  RunSeconds(0.625f);
  EXPECT_FLOAT_EQ(value, 7);
  EXPECT_EQ(journal, (Journal{"start"}));
}

TEST_F(TweenTest, AZeroLengthTweenCompletesOnTheNextUpdate) {
  // Making the tween must neither move the value nor run a callback; both wait for the next
  // frame's update.
  Tween t = Linear(10, 0);
  EXPECT_FLOAT_EQ(value, 0);
  EXPECT_TRUE(journal.empty());
  runtime.Step();
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_EQ(journal, (Journal{"start", "step", "complete", "kill"}));
}

TEST_F(TweenTest, UnscaledTweensPlayWhileTheTimeScaleIsZero) {
  float scaled = 0;
  Tween unscaled = Linear(10, 1).SetUpdate(true);
  Tween paused = Tweens::To<float>([&] { return scaled; }, [&](float v) { scaled = v; }, 10.0f, 1.0f);
  // Frames still run at scale zero, but the scaled delta is 0, so only the tween set to unscaled
  // time moves on.
  Time::SetTimeScale(0);
  RunSeconds(1);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_FALSE(unscaled.IsActive());
  EXPECT_FLOAT_EQ(scaled, 0);
  EXPECT_TRUE(paused.IsActive());
}

TEST_F(TweenTest, SpeedBasedDurationComesFromTheDistance) {
  // A distance of 10 at 4 units per second gives 2.5 s, so after 1 s the progress is 0.4 and the
  // value 4.
  Tween t = Linear(10, 4).SetSpeedBased();  // 4 units per second
  RunSeconds(1);
  EXPECT_FLOAT_EQ(value, 4);
  EXPECT_FLOAT_EQ(t.Duration(), 2.5f);
}

// One action applied to a tween halfway through its only cycle, with the value, callbacks and
// active state it must leave.
struct ControlCase {
  const char* name;
  std::function<void(Tween&)> act;
  float expectedValue;
  Journal expectedJournal;  // after "start"
  bool active;
};

TEST_F(TweenTest, ControlAndKillSemantics) {
  const ControlCase cases[] = {
      {"kill leaves the value", [](Tween& t) { t.Kill(); }, 5, {"kill"}, false},
      {"kill completing jumps to the end", [](Tween& t) { t.Kill(true); }, 10, {"step", "complete", "kill"}, false},
      {"complete runs callbacks then auto-kills",
       [](Tween& t) { t.Complete(); },
       10,
       {"step", "complete", "kill"},
       false},
      {"rewind goes back to the start, paused", [](Tween& t) { t.Rewind(); }, 0, {}, true},
      {"a second kill does nothing", [](Tween& t) { t.Kill(), t.Kill(); }, 5, {"kill"}, false},
  };
  for (const auto& c : cases) {
    value = 0;
    journal.clear();
    Tween t = Linear(10, 1);
    RunSeconds(0.5f);
    c.act(t);
    // Every case has already played 0.5 s, so "start" comes first whatever the action does.
    Journal expected{"start"};
    expected.insert(expected.end(), c.expectedJournal.begin(), c.expectedJournal.end());
    EXPECT_FLOAT_EQ(value, c.expectedValue) << c.name;
    EXPECT_EQ(journal, expected) << c.name;
    EXPECT_EQ(t.IsActive(), c.active) << c.name;
    // Two more frames show that the rewound tween, still active, really is paused, and that killed
    // ones no longer write.
    RunSeconds(0.25f);
    EXPECT_FLOAT_EQ(value, c.expectedValue) << c.name << ": nothing moves after the call";
    // Ends the rewound tween, which is still active, before the next case reuses value and
    // journal.
    t.Kill();
  }
}

TEST_F(TweenTest, PauseRestartAndPercentage) {
  Tween t = Linear(10, 1);
  RunSeconds(0.25f);
  t.Pause();
  EXPECT_FALSE(t.IsPlaying());
  // Time spent paused must not count: the value stays at 2.5, and another 0.25 s of play brings it
  // to 5.
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(value, 2.5f);
  EXPECT_FLOAT_EQ(t.ElapsedPercentage(), 0.25f);
  t.Play();
  RunSeconds(0.25f);
  EXPECT_FLOAT_EQ(value, 5);
  t.Restart();
  // Read with no frame in between, so Restart itself has to write the start value back.
  EXPECT_FLOAT_EQ(value, 0);
  RunSeconds(0.25f);
  EXPECT_FLOAT_EQ(value, 2.5f);

  Tween empty;
  empty.Kill();  // no-ops on an empty handle
  EXPECT_FALSE(empty.IsActive());
}

TEST_F(TweenTest, ALinkedTweenDiesWithItsObject) {
  auto* owner = GameObject::Create("owner");
  Tween t = Linear(10, 1).SetLink(owner);
  RunSeconds(0.25f);
  Object::Destroy(owner);
  // Two frames ran before Destroy. The first one after it still advances the tween, to 0.375 s,
  // and the next finds the link dead and kills it without "complete".
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(value, 3.75f) << "the object lives to the end of the frame it is destroyed in";
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(journal, (Journal{"start", "kill"}));
}

TEST_F(TweenTest, FailingCallbacksAndSettersAreContained) {
  std::vector<std::string> errors;
  Log::MessageReceived().Add([&](const std::string& text, const std::string&, LogType type) {
    if (type == LogType::Error) errors.push_back(text);
  });
  Tween noisy = Linear(10, 1).OnUpdate([] { throw std::runtime_error("ui gone"); });
  // This setter throws on its first render, so the tween is abandoned in the first frame and logs
  // one error.
  Tween broken = Tweens::To<float>([] { return 0.0f; }, [](float) { throw std::runtime_error("no target"); }, 1.0f,
                                   1.0f);
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(value, 5) << "a throwing callback does not stop its tween";
  EXPECT_FALSE(broken.IsActive()) << "a throwing setter kills its tween";
  // Four frames each log one error from the update callback, and the broken setter adds one more.
  EXPECT_EQ(errors.size(), 5u);
}

TEST_F(TweenTest, KillByTarget) {
  auto* go = GameObject::Create("panel");
  Tween a = Linear(10, 1).SetTarget(go);
  Tween b = Linear(10, 1);
  // No frame has run yet, so the lookup and the kill must both work on tweens still waiting to be
  // merged.
  EXPECT_TRUE(Tweens::IsTweening(go));
  EXPECT_EQ(Tweens::Kill(go), 1);
  EXPECT_FALSE(a.IsActive());
  // A tween made by Linear has no target of its own, so killing by object must pass it over.
  EXPECT_TRUE(b.IsActive());
}

}  // namespace
