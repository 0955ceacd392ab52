/*
 * Runs sounds on the fixture's clock and checks what a handle answers while live, after its stream
 * ends, after Dispose and when play is refused. The tests start sounds through AudioControllerBase
 * and move time with RunFor or Frames, choosing moments well before or after an expected end.
 * WaitFor turns a handle's wait into a routine that reports its end through a flag.
 */
#include "audio/core/PlayingSound.h"

#include <string>
#include <vector>

#include "audio/core/AudioFixture.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/SceneLoaderBase.h"

namespace ORBEX::Audio {
namespace {

using SceneManagement::SceneLoaderBase;
using Testing::AudioFixture;

TEST_F(AudioFixture, AFinishedHandleAnswersDefaultsAndChangesNothing) {
  Clip("pop", 0.25f);
  PlayingSound sound = AudioControllerBase::Play({"pop"}).Start();
  PlayingSound copy = sound;
  ASSERT_TRUE(sound.IsPlaying());
  EXPECT_FALSE(sound == nullptr);
  // The clip lasts 0.25 s, so 0.4 s takes it past its end and finishes both copies.
  RunFor(0.4f);
  EXPECT_FALSE(sound.IsPlaying());
  EXPECT_TRUE(sound == nullptr);
  EXPECT_TRUE(copy == PlayingSound::Empty());
  log.Clear();
  // Setters return the handle even when it is finished, so the chain runs through. The getters
  // below still answer 1, 1 and 0, not the 0.5, 2 and 3 given here.
  sound.Volume(0.5f).Pitch(2).Loops(3).Time(1).Mute(true).Pause(true).Stop();
  EXPECT_EQ(sound.Volume(), 1.0f);
  EXPECT_EQ(sound.Pitch(), 1.0f);
  EXPECT_EQ(sound.Loops(), 0);
  EXPECT_EQ(sound.TimeLeft(), 0.1f);
  EXPECT_EQ(sound.Length(), 0.1f);
  EXPECT_EQ(sound.Clip(), nullptr);
  EXPECT_EQ(static_cast<float>(sound), 0.1f);
  EXPECT_TRUE(log.Contains("Can not access the stream because it is already completed!"));
  EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
  // The shared empty handle stays quiet.
  log.Clear();
  // This handle never had a stream, so there is no completed one to report.
  PlayingSound::Empty().Volume(0.5f);
  EXPECT_FALSE(log.Contains("already completed"));
}

TEST_F(AudioFixture, CallbacksGivenToAFinishedHandleRunInTheNextFrame) {
  std::vector<std::string> calls;
  PlayingSound::Empty().OnStop([&] { calls.push_back("stop"); }).OnComplete([&] { calls.push_back("complete"); });
  EXPECT_TRUE(calls.empty());
  Frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"stop", "complete"}));
}

TEST_F(AudioFixture, AReleasedHandleIsFinishedWhileTheSoundPlaysOn) {
  Clip("drone", 5.0f);
  PlayingSound kept = AudioControllerBase::Play({"drone"}).Start();
  // A second handle on the same stream, not a copy of the first: it is equal to it, yet disposing
  // it leaves the first live.
  PlayingSound released = AudioControllerBase::GetGroup(0)->GetPlaying("drone");
  ASSERT_TRUE(released == kept);
  released.Dispose();
  EXPECT_TRUE(released == nullptr);
  EXPECT_TRUE(kept.IsPlaying());
  EXPECT_FALSE(released == kept);
}

// The handle is taken by value so that the routine owns it across the suspension, even when the
// caller passes a temporary. The flag is a reference and must outlive the routine.
Engine::Routine WaitFor(PlayingSound sound, bool& done) {
  auto wait = sound.Wait();
  co_await wait;
  done = true;
}

TEST_F(AudioFixture, ARoutineWaitingOnARefusedPlayWaitsUntilPlayIsAllowedAgain) {
  Clip("late", 1.0f);
  // Loading must be under way before Start, or the sound would simply play.
  SceneLoaderBase::SetLoadingLevel(true);
  AudioControllerBase::OnSceneTransitionStart();
  PlayingSound refused = AudioControllerBase::Play({"late"}).Start();
  bool done = false;
  CoroutineHandler::Start(WaitFor(refused, done));
  RunFor(0.5f);
  EXPECT_FALSE(done);
  SceneLoaderBase::SetLoadingLevel(false);
  Frames(2);
  EXPECT_TRUE(done);

  bool ended = false;
  CoroutineHandler::Start(WaitFor(AudioControllerBase::Play({"late"}).Start(), ended));
  RunFor(0.8f);
  EXPECT_FALSE(ended);
  RunFor(0.4f);
  EXPECT_TRUE(ended);
}

TEST_F(AudioFixture, AHandleLetsTheCallerFadeLoopAndPitchTheLiveSound) {
  Clip("wind", 1.0f);
  bool faded = false;
  PlayingSound sound = AudioControllerBase::Play({"wind"}).Start();
  sound.Loop(true).Pitch(2).FadeVolume(0.2f, 0.5f, [&] { faded = true; });
  EXPECT_TRUE(sound.Loop());
  EXPECT_EQ(sound.Loops(), -1);
  EXPECT_EQ(sound.Pitch(), 2.0f);
  // Pitch 2 halves the 1 s clip to 0.5 s.
  EXPECT_NEAR(sound.Length(), 0.5f, 1e-5f);
  RunFor(0.6f);
  EXPECT_TRUE(faded);
  EXPECT_NEAR(sound.Volume(), 0.2f, 1e-5f);
  RunFor(3.0f);
  EXPECT_TRUE(sound.IsPlaying());  // looping: never ends by itself
}

}  // namespace
}  // namespace ORBEX::Audio
