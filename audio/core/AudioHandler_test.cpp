/*
 * Plays whole requests on the virtual clock and checks what sounds, when it ends and which
 * callbacks run in which order. A test usually adds silent clips of exact length, starts a
 * request, moves time with RunFor and reads the returned handle. Callbacks made by Record append
 * to the shared calls list, so comparing that list checks order and count together. Ends are
 * tested a little before and after the expected moment, because time moves in whole frames. Tests
 * that need a new runtime for each case are plain TESTs with an AudioWorld inside the loop.
 */
#include "audio/core/AudioHandler.h"

#include <string>
#include <vector>

#include "audio/core/AudioFixture.h"
#include "audio/core/AudioStream.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/SceneLoaderBase.h"

namespace ORBEX::Audio {
namespace {

using Testing::AudioFixture;

class AudioHandlerTest : public AudioFixture {
 protected:
  // True while the handle's pooled source is sounding a clip (not between clips).
  static bool Sounding(const PlayingSound& sound) {
    Engine::AudioSource* source = nullptr;
    return sound.TryGetSource(source) && source->IsPlaying();
  }
  // A dash stands for silence, be it a pause between clips or the end of the sound; IsPlaying on
  // the handle tells the two apart.
  static std::string Sounded(const PlayingSound& sound) {
    return Sounding(sound) && sound.Clip() ? sound.Clip()->Name() : "-";
  }
  std::vector<std::string> calls;
  AudioHandler::Callback Record(std::string what) {
    // Holds the fixture's address, so the callback must not run after the test object is gone.
    return [this, what] { calls.push_back(what); };
  }
};

TEST_F(AudioHandlerTest, SequenceWaitsEachPauseBeforeItsClipAndTheTrailingPauseBeforeCompleting) {
  Clip("a", 0.5f);
  Clip("b", 0.5f);
  PlayingSound sound =
      AudioControllerBase::Play({"a", "b"}).Intervals({0.2f, 0.3f, 1.0f}).OnComplete(Record("complete")).Start();
  ASSERT_TRUE(sound.IsSequence());
  // What sounds at each moment: pause 0..0.2, a 0.2..0.7, pause ..1.0, b 1.0..1.5, pause ..2.5.
  struct Checkpoint {
    float at;
    const char* sounding;
    bool live;
  };
  // clang-format off
  const Checkpoint timeline[] = {
      {0.1f, "-", true}, {0.4f, "a", true}, {0.85f, "-", true}, {1.2f, "b", true},
      {2.0f, "-", true}, {2.6f, "-", false},
  };
  // clang-format on
  float now = 0;
  for (const auto& c : timeline) {
    // RunFor takes a duration, not a moment, so each step runs the difference: 0.85 - 0.4 = 0.45 s
    // to the third checkpoint.
    RunFor(c.at - now);
    now = c.at;
    SCOPED_TRACE(c.at);
    EXPECT_EQ(Sounded(sound), c.sounding);
    // During pauses the source is silent but the handle stays live, until the trailing pause ends
    // at 2.5.
    EXPECT_EQ(sound.IsPlaying(), c.live);
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"complete"}));
}

TEST(AudioHandler, RepetitionsAndLoopsDecideTheModeAndTheEnd) {
  struct Case {
    const char* name;
    int loops;  // applied with Loops(); 99 = Loop(true)
    bool sequence;
    float endsAfter;  // s; 0 = never
  };
  // clang-format off
  const Case cases[] = {
      {"Loops(3) plays three times as a sequence", 3, true, 1.5f},
      {"Loops(1) plays once in single mode", 1, false, 0.5f},
      {"Loops(0) plays once in single mode", 0, false, 0.5f},
      {"Loop(true) loops a single clip for ever", 99, false, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Testing::AudioWorld w;
    w.Clip("x", 0.5f);
    int completions = 0;
    AudioHandler request = AudioControllerBase::Play({"x"}).OnComplete([&] { ++completions; });
    if (c.loops == 99) request.Loop(true);
    else request.Loops(c.loops);
    PlayingSound sound = request.Start();
    EXPECT_EQ(sound.IsSequence(), c.sequence);
    // A sound that should never end is watched for about 5 s, ten rounds of its 0.5 s clip.
    const float endsAfter = c.endsAfter > 0 ? c.endsAfter : 5.0f;
    // Looks 0.1 s before the end and 0.1 s after it: with Loops(3) the sound is live at 1.4 s and
    // over at 1.6 s.
    w.RunFor(endsAfter - 0.1f);
    EXPECT_TRUE(sound.IsPlaying());
    w.RunFor(0.2f);
    EXPECT_EQ(sound.IsPlaying(), c.endsAfter == 0);
    // Three repetitions still complete once, at the end of the last one; an endless loop doesn't
    // complete.
    EXPECT_EQ(completions, c.endsAfter > 0 ? 1 : 0);
  }
}

TEST_F(AudioHandlerTest, StartTimeWrapsIntoTheClip) {
  Clip("two", 2.0f);
  PlayingSound sound = AudioControllerBase::Play({"two"}).StartTime(2.5f).Start();
  // A start time past the end wraps round: 2.5 in a 2 s clip starts at 0.5 and leaves 1.5. No
  // frame has run yet, hence the narrow tolerance.
  EXPECT_NEAR(sound.Time(), 0.5f, 1e-3f);
  EXPECT_NEAR(sound.TimeLeft(), 1.5f, 1e-3f);
}

TEST_F(AudioHandlerTest, NaturalEndCallsStopBeforeCompletionAndAStopOnlyStop) {
  Clip("c", 0.25f);
  PlayingSound ends = AudioControllerBase::Play({"c"}).OnComplete(Record("complete")).OnStop(Record("stop")).Start();
  RunFor(0.4f);
  EXPECT_EQ(calls, (std::vector<std::string>{"stop", "complete"}));
  calls.clear();
  PlayingSound stopped = AudioControllerBase::Play({"c"}).OnComplete(Record("complete")).OnStop(Record("stop")).Start();
  stopped.Stop();
  // Runs past the clip's natural end at 0.25 s, to show that a stopped sound doesn't complete
  // late.
  RunFor(0.4f);
  EXPECT_EQ(calls, (std::vector<std::string>{"stop"}));
}

TEST_F(AudioHandlerTest, ARequestWithoutClipsCallsCompletionThenStopInTheNextFrame) {
  AudioHandler request = AudioControllerBase::Play(std::vector<std::string>{"missing"});
  PlayingSound sound = request.OnComplete(Record("complete")).OnStop(Record("stop")).Start();
  EXPECT_TRUE(sound == PlayingSound::Empty());
  // Nothing is called from within Start itself, so a caller can finish its own setup first.
  EXPECT_TRUE(calls.empty());
  Frames(1);
  // The reverse of a natural end, where stop comes first: InternalStart queues the completion
  // ahead of the stop actions.
  EXPECT_EQ(calls, (std::vector<std::string>{"complete", "stop"}));
}

// A refused play's stop callback runs in real time on the persistent host: the transition
// that refused it replaces the scene and may stop the clock.
TEST(AudioHandler, ARefusedPlayCallsItsStopOnceASecondLaterWhateverTheSceneAndTheClock) {
  struct Case {
    const char* name;
    float timeScale;
    bool replaceScene;
  };
  // clang-format off
  const Case cases[] = {
      {"time scale 0", 0.0f, false},
      {"the scene is replaced", 1.0f, true},
      {"both", 0.0f, true},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Testing::AudioWorld w;
    w.world.WriteData("scenes/Next.json", R"({"objects": []})");
    w.Clip("r", 1.0f);
    std::vector<std::string> calls;
    // Together these two calls put the facade into the state in which it refuses plays, without a
    // real transition.
    SceneManagement::SceneLoaderBase::SetLoadingLevel(true);
    AudioControllerBase::OnSceneTransitionStart();
    PlayingSound sound = AudioControllerBase::Play({"r"})
                             .OnComplete([&] { calls.push_back("complete"); })
                             .OnStop([&] { calls.push_back("stop"); })
                             .Start();
    EXPECT_TRUE(sound == PlayingSound::Empty());
    // Set after the request was refused, so the delayed stop is already waiting when the clock
    // halts or the scene goes.
    Engine::Time::SetTimeScale(c.timeScale);
    if (c.replaceScene) Engine::SceneManager::LoadScene("Next");
    // Stops at 0.9 s, just short of the one second delay; the next 0.2 s carries it past.
    w.RunFor(0.9f);
    EXPECT_TRUE(calls.empty());
    w.RunFor(0.2f);
    EXPECT_EQ(calls, (std::vector<std::string>{"stop"}));
  }
}

TEST_F(AudioHandlerTest, ANegativeVolumeIsSilenceNotFullVolume) {
  Clip("v", 5.0f);
  struct Case {
    const char* name;
    std::function<PlayingSound()> play;
  };
  // Three ways to a negative volume. The first and third pass through AudioHandler::Volume, which
  // raises it to 0; the second calls the handle directly, so the handle has to do the same itself.
  const Case cases[] = {
      {"stored on the request", [] { return AudioControllerBase::Play({"v"}).Volume(-0.5f).Start(); }},
      {"set on the live handle", [] { return AudioControllerBase::Play({"v"}).Start().Volume(-0.5f); }},
      {"set through the started request",
       [] {
         AudioHandler request = AudioControllerBase::Play({"v"});
         request.Start();
         request.Volume(-2.0f);
         // The sound is still live, so this returns its handle without a second start.
         return request.Playing();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayingSound sound = c.play();
    EXPECT_EQ(sound.Volume(), 0.0f);
    Engine::AudioSource* source = nullptr;
    ASSERT_TRUE(sound.TryGetSource(source));
    EXPECT_EQ(source->Volume(), 0.0f);
    sound.Stop();
  }
}

TEST_F(AudioHandlerTest, ASequenceTellsTheTimeLeftNotItsWholeLength) {
  Clip("one", 1.0f);
  Clip("other", 1.0f);
  // one 0..1, pause 1..1.5, other 1.5..2.5
  PlayingSound sound = AudioControllerBase::Play({"one", "||0.5", "other"}).Start();
  ASSERT_TRUE(sound.IsSequence());
  // clang-format off
  const struct { float at; float left; } checkpoints[] = {{0.5f, 2.0f}, {1.25f, 1.25f}, {2.0f, 0.5f}};
  // clang-format on
  float now = 0;
  for (const auto& c : checkpoints) {
    RunFor(c.at - now);
    now = c.at;
    SCOPED_TRACE(c.at);
    // The whole lasts 1 + 0.5 + 1 = 2.5 s, so 2.0 is left at 0.5 and, in the middle of the pause,
    // 1.25 at 1.25. The tolerance is three frames of 1/60 s.
    EXPECT_NEAR(sound.TimeLeft(), c.left, 0.05f);
  }
}

TEST_F(AudioHandlerTest, ManyRepetitionsAskedOfAStartedSingleClipStillEndItAndFreeItsSource) {
  Clip("loop", 0.5f);
  int completions = 0;
  PlayingSound sound = AudioControllerBase::Play({"loop"}).Loop(true).OnStop([&] { ++completions; }).Start();
  RunFor(1.2f);
  ASSERT_TRUE(sound.IsPlaying());
  // At 1.2 s the clip is in its third round, which ends at 1.5. The sound must be over by 1.8, so
  // the count isn't carried out as three further rounds.
  sound.Loops(3);
  EXPECT_TRUE(log.Contains("Set repetitions not supported for started single play"));
  RunFor(0.6f);
  EXPECT_FALSE(sound.IsPlaying());
  // The counter is attached to OnStop, so it counts stops: exactly one.
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(Group(0).GetAllPlaying().empty());
  // The freed source serves the next sound: the pool did not grow.
  AudioControllerBase::Play({"loop"}).Start();
  // Two sounds were played one after the other, yet the group holds a single source.
  EXPECT_EQ(Group(0).SourceHolder()->GetComponents<Engine::AudioSource>().size(), 1u);
}

TEST_F(AudioHandlerTest, WithoutDuplicatesTheSecondRequestJoinsTheFirstStream) {
  Clip("theme", 3.0f);
  PlayingSound first = AudioControllerBase::Play({"theme"}).AllowDuplicate(false).OnStop(Record("first")).Start();
  PlayingSound second =
      AudioControllerBase::Play({"theme"}).AllowDuplicate(false).Volume(0.5f).OnStop(Record("second")).Start();
  EXPECT_TRUE(first == second);
  EXPECT_TRUE(first.Equals(second));
  // Both handles lead to one stream, so the second request's volume shows on the first handle too.
  EXPECT_EQ(first.Volume(), 0.5f);
  // Duplicates are allowed by default, so this request gets a stream of its own although the theme
  // is running.
  PlayingSound other = AudioControllerBase::Play({"theme"}).Start();
  EXPECT_FALSE(other == first);
  first.Stop();
  // One stop calls the callbacks of both requests, in the order in which they joined.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(AudioHandlerTest, AFadedStopIsCutToTheTimeLeft) {
  Clip("f", 1.0f);
  PlayingSound sound = AudioControllerBase::Play({"f"}).Start();
  RunFor(0.5f);
  sound.Stop(2.0f);
  RunFor(0.25f);
  // Only 0.5 s of the clip is left, so the 2 s fade shrinks to 0.5 s and is half done after 0.25
  // s. An uncut fade would still be at 0.875.
  EXPECT_NEAR(sound.Volume(), 0.5f, 0.05f);
  RunFor(0.3f);
  EXPECT_FALSE(sound.IsPlaying());
}

TEST_F(AudioHandlerTest, APausedSoundKeepsItsEndWaitUntilResumed) {
  Clip("p", 0.5f);
  PlayingSound sound = AudioControllerBase::Play({"p"}).OnComplete(Record("complete")).Start();
  RunFor(0.25f);
  sound.Pause(true);
  RunFor(2.0f);
  EXPECT_TRUE(sound.IsPlaying());
  EXPECT_TRUE(sound.IsPaused());
  sound.Pause(false);
  // 0.25 s was left when the pause began. The 2 s spent paused don't count, and 0.35 s is enough
  // to reach the end.
  RunFor(0.35f);
  EXPECT_EQ(calls, (std::vector<std::string>{"complete"}));
}

TEST_F(AudioHandlerTest, FixedSettingsAreRefusedOnceStarted) {
  Clip("s", 2.0f);
  AudioHandler request = AudioControllerBase::Play({"s"});
  request.Start();
  // The refused Group call still returns the request, so StartTime is tried as well and logs its
  // own error.
  request.Group(2).StartTime(1.0f);
  EXPECT_EQ(request.GroupIndex(), 0);
  EXPECT_TRUE(log.Contains("Can't be changed Group after start"));
  EXPECT_TRUE(log.Contains("Can't be changed StartTime after start"));
}

TEST_F(AudioHandlerTest, AStreamOnACallersSourceLeavesTheGroupWhenItStops) {
  Clip("own", 1.0f);
  auto* owner = Engine::GameObject::Create("Speaker");
  auto* source = owner->AddComponent<Engine::AudioSource>();
  PlayingSound sound = AudioControllerBase::Play({"own"}).Start(source);
  Engine::AudioSource* pooled = nullptr;
  // The stream plays on the caller's source, not a pooled one, so the handle doesn't give it out
  // and the pointer stays null.
  EXPECT_FALSE(sound.TryGetSource(pooled));
  EXPECT_EQ(pooled, nullptr);
  EXPECT_EQ(Group(0).Elements().size(), 1u);
  RunFor(1.2f);
  // The group lists the stream only while it plays; after the 1 s clip has ended, the entry is
  // gone.
  EXPECT_TRUE(Group(0).Elements().empty());
}

}  // namespace
}  // namespace ORBEX::Audio
