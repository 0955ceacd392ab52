/*
 * Runs sequences in a frame loop of 0.125 s a frame and compares the floats their tweens write
 * with values worked out by hand. The tweens are linear and log start and completion in a journal,
 * so both positions and callback order can be checked. Test times are multiples of the frame
 * length, so a sample falls exactly on a frame.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

namespace {

class SequenceTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetEcho(false); }
  void TearDown() override { Log::SetEcho(true); }
  Tween Linear(float& target, float end, float duration, const std::string& name) {
    return Tweens::To<float>([&target] { return target; }, [&target](float v) { target = v; }, end, duration)
        .SetEase(Ease::Linear)
        .OnStart([this, name] { journal.push_back(name + ".start"); })
        .OnComplete([this, name] { journal.push_back(name + ".complete"); });
  }
  // Adding 0.5 before the cast rounds to the nearest frame: 0.75 s gives 6 frames even if the
  // division lands just below 6.
  void RunSeconds(float seconds) { runtime.RunFrames(static_cast<int>(seconds / 0.125f + 0.5f)); }

  Runtime runtime{RuntimeOptions{.frameDelta = 0.125f}};
  float a = 0, b = 0, c = 0;
  std::vector<std::string> journal;
};

using Journal = std::vector<std::string>;

struct Sample {
  float at;
  float a, b, c;
};

// a (1 s), a 0.5 s interval, then b (1 s) with c (0.5 s) joined to it: 2.5 s in all.
TEST_F(SequenceTest, AppendIntervalAndJoinPlaceTweensOnTheTimeline) {
  Sequence s = Tweens::CreateSequence();
  // b goes at the current end, 1.5 s. Join reuses that insert time, so c runs from 1.5 to 2 s and
  // completes before b.
  s.Append(Linear(a, 10, 1, "a")).AppendInterval(0.5f).Append(Linear(b, 10, 1, "b")).Join(Linear(c, 10, 0.5f, "c"));
  // Inserted last but due at 1.25 s: items are sorted by start time, so it runs in the gap before
  // b.
  s.InsertCallback(1.25f, [this] { journal.push_back("callback"); }).OnComplete([this] {
    journal.push_back("sequence.complete");
  });
  EXPECT_FLOAT_EQ(s.Duration(), 2.5f);

  const Sample samples[] = {{0.5f, 5, 0, 0}, {1.25f, 10, 0, 0}, {1.75f, 10, 2.5f, 5}, {2.5f, 10, 10, 10}};
  float played = 0;
  for (const auto& sample : samples) {
    RunSeconds(sample.at - played);
    played = sample.at;
    EXPECT_FLOAT_EQ(a, sample.a) << "at " << sample.at;
    EXPECT_FLOAT_EQ(b, sample.b) << "at " << sample.at;
    EXPECT_FLOAT_EQ(c, sample.c) << "at " << sample.at;
  }
  EXPECT_EQ(journal, (Journal{"a.start", "a.complete", "callback", "b.start", "c.start", "c.complete", "b.complete",
                              "sequence.complete"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, InsertAndPrependIntervalShiftTheTimeline) {
  Sequence s = Tweens::CreateSequence();
  // The insert ends at 1.5 s and the interval shifts it by 0.25 s, so a runs from 0.75 to 1.75 s.
  s.Insert(0.5f, Linear(a, 10, 1, "a")).PrependInterval(0.25f);
  EXPECT_FLOAT_EQ(s.Duration(), 1.75f);
  RunSeconds(1.25f);
  EXPECT_FLOAT_EQ(a, 5);
}

TEST_F(SequenceTest, RestartLoopsReplayFromEveryTweensStart) {
  int steps = 0;
  Sequence s = Tweens::CreateSequence();
  // Both tweens drive the same float: 0 to 10, then 10 to 20, in a 1 s cycle. At 1.25 s the second
  // cycle is half way through the first tween.
  s.Append(Linear(a, 10, 0.5f, "a")).Append(Linear(a, 20, 0.5f, "a2")).SetLoops(3).OnStepComplete([&] { ++steps; });
  RunSeconds(1.25f);
  EXPECT_FLOAT_EQ(a, 5) << "second cycle starts again from the first tween's start";
  RunSeconds(1.75f);
  EXPECT_FLOAT_EQ(a, 20);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.start"), 1) << "start runs once";
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
  Sequence s = Tweens::CreateSequence();
  // 1 s out and 1 s back, so at 1.25 s a has returned a quarter of the way from 10.
  s.Append(Linear(a, 10, 1, "a")).SetLoops(2, LoopType::Yoyo);
  RunSeconds(1.25f);
  EXPECT_FLOAT_EQ(a, 7.5f);
  RunSeconds(0.75f);
  EXPECT_FLOAT_EQ(a, 0);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, NestedSequencesAndLoopedChildren) {
  Sequence inner = Tweens::CreateSequence();
  inner.Append(Linear(b, 10, 0.5f, "b").SetLoops(2, LoopType::Yoyo));  // 1 s, back at 0
  Sequence outer = Tweens::CreateSequence();
  // inner plays from 0.5 to 1.5 s, so 0.75 and 1.25 s are the middles of b's way out and way back.
  outer.Append(Linear(a, 10, 0.5f, "a")).Append(inner).AppendInterval(0.5f);
  EXPECT_FLOAT_EQ(outer.Duration(), 2.0f);
  RunSeconds(0.75f);
  EXPECT_FLOAT_EQ(b, 5);
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(b, 5) << "on its way back";
  RunSeconds(0.75f);
  EXPECT_FLOAT_EQ(b, 0);
  EXPECT_FALSE(outer.IsActive());
}

TEST_F(SequenceTest, KillStopsChildrenAndEditsAfterStartAreRefused) {
  Sequence s = Tweens::CreateSequence();
  Tween child = Linear(a, 10, 1, "a");
  s.Append(child);
  RunSeconds(0.5f);
  s.Append(Linear(b, 10, 1, "b"));  // refused: the sequence runs
  EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
  child.Kill();  // refused: the child belongs to the sequence
  EXPECT_TRUE(child.IsActive());
  s.Kill();
  EXPECT_FALSE(child.IsActive());
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(a, 5);
}

TEST_F(SequenceTest, CompletingASequenceCompletesEveryChild) {
  Sequence s = Tweens::CreateSequence();
  s.Append(Linear(a, 10, 1, "a")).Join(Linear(b, 10, 2, "b"));
  // One frame starts the sequence. Complete then jumps from 0.125 s to 2 s, past a's own end at 1
  // s.
  runtime.Step();
  s.Complete();
  EXPECT_FLOAT_EQ(a, 10);
  EXPECT_FLOAT_EQ(b, 10);
  EXPECT_FALSE(s.IsActive());
}

}  // namespace
