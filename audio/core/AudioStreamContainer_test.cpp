/*
 * Drives stream groups through real playback and checks what comes out: saved preferences, the
 * volume, mute and pitch that reach the sources, the solo rule, stop counts and the size of the
 * source pool. Groups are taken by index: 0 is FX, 1 is VOICE and 2 is MUSIC. Tests that depend on
 * preferences build an AudioWorld of their own, the others use the world of AudioFixture. Time is
 * moved on with Frames and RunFor, so a fade, a save or the end of a clip is looked at only after
 * enough of it has passed.
 */
#include "audio/core/AudioStreamContainer.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "audio/core/AudioFixture.h"
#include "audio/core/AudioStream.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/PlayerPrefs.h"

namespace ORBEX::Audio {
namespace {

using Engine::PlayerPrefs;
using Testing::AudioFixture;
using Testing::AudioWorld;

// Reads the file on disk instead of asking PlayerPrefs, so it shows what has been written out and
// not what is still held in memory. A file that does not exist gives an empty string.
std::string SavedPreferences() {
  std::ifstream in(PlayerPrefs::FilePath());
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Null once the handle has let go of its stream.
Engine::AudioSource* SourceOf(const PlayingSound& sound) { return sound.Stream() ? sound.Stream()->Source() : nullptr; }

TEST(AudioStreamContainer, VolumesAndMutesAreStoredUnderTheGroupsNameAndSavedAtTheNextFrame) {
  struct Case {
    const char* name;
    int group;
    std::function<void(AudioStreamContainer&)> change;
    const char* key;
    bool saved;
  };
  const Case cases[] = {
      {"saved volume", 0, [](AudioStreamContainer& g) { g.SetVolume(0.4f, true); }, "orbexgroupvolumeFX", true},
      {"saved fade target", 2, [](AudioStreamContainer& g) { g.SetVolume(0.2f, 1.0f, true); }, "orbexgroupvolumeMUSIC",
       true},
      {"saved mute", 1, [](AudioStreamContainer& g) { g.Mute(true, true); }, "orbexgroupmutedVOICE", true},
      {"volume for this run", 0, [](AudioStreamContainer& g) { g.SetVolume(0.4f); }, "orbexgroupvolumeFX", false},
      {"mute for this run", 1, [](AudioStreamContainer& g) { g.Mute(true); }, "orbexgroupmutedVOICE", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Two pairs of cases use the same key, once saved and once not, so each case needs a world
    // that starts without preferences.
    AudioWorld w;
    c.change(w.Group(c.group));
    // Asked before any frame has run: a saving call sets the key at once, even the one that starts
    // a one-second fade.
    EXPECT_EQ(PlayerPrefs::HasKey(c.key), c.saved);
    w.Frames(1);
    EXPECT_EQ(SavedPreferences().find(c.key) != std::string::npos, c.saved);
  }
}

TEST(AudioStreamContainer, AGroupStartsWithItsSavedVolumeAndMute) {
  AudioWorld w;
  // The preferences go in before the group is first used, because a group reads them when it is
  // made.
  PlayerPrefs::SetFloat("orbexgroupvolumeVOICE", 0.25f);
  PlayerPrefs::SetInt("orbexgroupmutedVOICE", 1);
  w.Clip("line", 0.5f);
  AudioStreamContainer& voice = w.Group(1);
  EXPECT_EQ(voice.Volume(), 0.25f);
  EXPECT_TRUE(voice.IsMuted());
  int completions = 0;
  PlayingSound sound = AudioControllerBase::Play({"line"}).LikeVoice().OnComplete([&] { ++completions; }).Start();
  ASSERT_NE(SourceOf(sound), nullptr);
  // Mute and volume reach the source separately: it is silent but still carries 0.25, ready for an
  // unmute.
  EXPECT_TRUE(SourceOf(sound)->Mute());
  EXPECT_NEAR(SourceOf(sound)->Volume(), 0.25f, 1e-6f);  // VOICE's multiplier is 1
  // Muting does not stop a sound, so the 0.5 s clip still runs to its end and reports completion
  // once.
  w.RunFor(0.7f);
  EXPECT_EQ(completions, 1);
}

// A group volume is a share of full loudness: stored, saved and faded to within 0..1.
TEST(AudioStreamContainer, GroupVolumesAreClampedBeforeTheyAreStored) {
  struct Case {
    const char* name;
    float value;
    float duration;
    float stored;
  };
  // clang-format off
  const Case cases[] = {
      {"above full", 2.0f, 0, 1.0f},
      {"below silence", -0.5f, 0, 0.0f},
      {"not a number", std::numeric_limits<float>::quiet_NaN(), 0, 0.0f},
      {"faded above full", 2.0f, 1.0f, 1.0f},
      {"in range", 0.6f, 0, 0.6f},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioWorld w;
    AudioStreamContainer& fx = w.Group(0);
    // The starting volume differs from each expected result, so a call that did nothing would
    // fail.
    fx.SetVolume(0.5f);
    // Instant changes go through the fade overload too, with a duration of 0. NaN needs its own
    // case because it compares false with everything, and a careless clamp would let it through.
    fx.SetVolume(c.value, c.duration, true);
    w.RunFor(c.duration + 0.5f);
    EXPECT_EQ(fx.Volume(), c.stored);
    // The default of -1 lies outside 0..1, so a missing key cannot pass for a stored volume.
    EXPECT_EQ(PlayerPrefs::GetFloat("orbexgroupvolumeFX", -1), c.stored);
  }
}

TEST_F(AudioFixture, AGroupFadeStepsFiveTimesInRealTimeEvenWhenTheGameIsStopped) {
  Clip("bed", 10.0f);
  PlayingSound sound = AudioControllerBase::Play({"bed"}).Start();
  AudioStreamContainer& fx = Group(0);
  std::vector<float> told;
  fx.AddGroupVolumeChanged([&](float effective) { told.push_back(effective); });
  // A fade that counted game time would never advance from here on.
  Engine::Time::SetTimeScale(0);
  fx.SetVolume(0.5f, 1.0f);
  RunFor(0.5f);
  // From 1 to 0.5 in five steps is 0.1 a step, and three steps have been made: 1 - 0.3 = 0.7.
  EXPECT_NEAR(fx.Volume(), 0.7f, 1e-4f);  // steps at 0, 0.2 and 0.4 s
  RunFor(1.0f);
  // Compared exactly, since the last step has to land on the target itself and not on a sum of
  // rounded steps.
  EXPECT_EQ(fx.Volume(), 0.5f);
  ASSERT_EQ(told.size(), 5u);
  // Listeners hear the volume after the group's multiplier, here 0.8, so 0.5 is told as 0.4. The
  // source gets the same product.
  EXPECT_NEAR(told.back(), 0.5f * 0.8f, 1e-5f);
  EXPECT_NEAR(SourceOf(sound)->Volume(), 0.5f * 0.8f, 1e-5f);
  fx.SetVolume(0.9f);  // an instant change during no fade stays
  RunFor(0.5f);
  EXPECT_EQ(fx.Volume(), 0.9f);
}

TEST_F(AudioFixture, ASoloGroupStopsTheOthersButSparesSoundsWithCompletionListeners) {
  Clip("first", 5.0f);
  Clip("kept", 5.0f);
  Clip("next", 5.0f);
  PlayingSound first = AudioControllerBase::Play({"first"}).LikeMusic().Start();
  PlayingSound kept = AudioControllerBase::Play({"kept"}).LikeMusic().OnComplete([] {}).Start();
  // Starting the second track ran the solo rule, and this one had no completion listener to
  // protect it.
  EXPECT_FALSE(first.IsPlaying());
  PlayingSound next = AudioControllerBase::Play({"next"}).LikeMusic().Start();
  EXPECT_TRUE(kept.IsPlaying());
  // Sparing one track does not hold back the new one, so two sound at once in a solo group.
  EXPECT_TRUE(next.IsPlaying());
  EXPECT_TRUE(log.Contains("[MUSIC] Sound kept cannot be stopped due to SOLO playback"));
}

TEST_F(AudioFixture, StopSoundIgnoresLetterCaseAndCountsWhatListenersReport) {
  Clip("Door", 5.0f);
  PlayingSound sound = AudioControllerBase::Play({"Door"}).Start();
  AudioStreamContainer& fx = Group(0);
  // The listener gets the name as the caller spelled it, "door", and not the clip's own "Door".
  fx.AddStopSound([](const std::string& name, int& counter) {
    if (name == "door") counter += 2;
  });
  // One stream stopped in the group plus the 2 added by the listener.
  EXPECT_EQ(fx.StopSound("door"), 3);
  EXPECT_FALSE(sound.IsPlaying());
  EXPECT_FALSE(fx.IsSoundPlaying("door"));
  EXPECT_EQ(fx.StopSound(""), 0);
}

// A stream whose source went with its owner is no sound of the group any more: it is unbound
// (its stop callbacks run once) and later group changes never reach for the source.
TEST_F(AudioFixture, StreamsWhoseSourceWasDestroyedAreUnbound) {
  struct Case {
    const char* name;
    bool pooled;
  };
  const Case cases[] = {{"a caller's source", false}, {"a pooled source", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clip("hum", 0.5f);
    auto* owner = Engine::GameObject::Create("Machine");
    int stops = 0;
    // Looping keeps the 0.5 s clip from ending by itself, so the one stop counted below comes from
    // the lost source.
    AudioHandler request = AudioControllerBase::Play({"hum"}).Loop(true).OnStop([&] { ++stops; });
    PlayingSound sound = c.pooled ? request.Start() : request.Start(owner->AddComponent<Engine::AudioSource>());
    AudioStreamContainer& fx = Group(0);
    // The pooled case destroys just the source component and leaves the holder; the other takes
    // away the whole object that carries the source.
    Engine::Object::Destroy(c.pooled ? static_cast<Engine::Object*>(SourceOf(sound)) : owner);
    Frames(1);
    // These changes are passed on to the sources of bound streams, so a lost stream still in the
    // list would be touched here.
    fx.SetVolume(0.3f);
    fx.Mute(true);
    fx.Mute(false);
    EXPECT_TRUE(fx.GetAllPlaying().empty());
    EXPECT_FALSE(fx.IsSoundPlayingAny());
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_EQ(stops, 1);
    for (const auto& stream : fx.Elements()) EXPECT_TRUE(static_cast<bool>(*stream));
    // The group still plays.
    EXPECT_TRUE(AudioControllerBase::Play({"hum"}).Start().IsPlaying());
    // Both cases share the fixture's world, so the sound just started has to end before the next
    // one counts.
    fx.Release();
  }
}

TEST_F(AudioFixture, ASelfMutedSoundStaysSilentWhenItsGroupIsUnmuted) {
  Clip("tick", 5.0f);
  AudioStreamContainer& fx = Group(0);
  fx.Mute(true);
  PlayingSound sound = AudioControllerBase::Play({"tick"}).Start();
  EXPECT_TRUE(SourceOf(sound)->Mute());
  // The source is muted while either the group or the sound itself asks for it. The two wishes are
  // kept apart, so lifting the group's must leave this one in force.
  sound.Mute(true);
  fx.Mute(false);
  EXPECT_TRUE(SourceOf(sound)->Mute());
  sound.Mute(false);
  EXPECT_FALSE(SourceOf(sound)->Mute());
}

TEST_F(AudioFixture, WithTheTimeScaleHandledPitchFollowsTheGameSpeedExceptForSoundsThatIgnorePause) {
  Clip("engine", 5.0f);
  PlayingSound follows = AudioControllerBase::Play({"engine"}).Pitch(1.5f).Start();
  PlayingSound ignores = AudioControllerBase::Play({"engine"}).Pitch(1.5f).IgnorePause(true).Start();
  Group(0).HandleTimeScale(true);
  Engine::Time::SetTimeScale(0.5f);
  Frames(2);
  // The sound's own pitch times the game speed: 1.5 * 0.5 = 0.75.
  EXPECT_NEAR(SourceOf(follows)->Pitch(), 0.75f, 1e-5f);
  EXPECT_NEAR(SourceOf(ignores)->Pitch(), 1.5f, 1e-5f);
  Group(0).HandleTimeScale(false);
  // No frame runs in between: switching the handling off puts the sound's own pitch back at once,
  // although the time scale is still 0.5.
  EXPECT_NEAR(SourceOf(follows)->Pitch(), 1.5f, 1e-5f);
}

TEST_F(AudioFixture, ThePoolReusesIdleSourcesAndGrowsOnlyForSoundsAtOnce) {
  Clip("blip", 0.2f);
  AudioControllerBase::Play({"blip"}).Start();
  // The first blip is still playing, so this one needs a second source.
  AudioControllerBase::Play({"blip"}).Start();
  RunFor(0.4f);
  for (int i = 0; i < 3; ++i) {
    AudioControllerBase::Play({"blip"}).Start();
    // Twice the clip's length, so its source is idle again before the next blip asks for one.
    RunFor(0.4f);
  }
  EXPECT_EQ(Group(0).SourceHolder()->GetComponents<Engine::AudioSource>().size(), 2u);
  EXPECT_EQ(Group(0).SourceHolder()->Name(), "[FX] AudioSources");
}

}  // namespace
}  // namespace ORBEX::Audio
