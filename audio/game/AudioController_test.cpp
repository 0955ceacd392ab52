/*
 * Checks the game's audio facade against a running fixture: the group look-up, the pauses between
 * named clips, which calls save a mute, and the time that the source overloads return. State is
 * set through AudioController or the settings and read back through containers, PlayerPrefs and
 * the log.
 */
#include "audio/game/AudioController.h"

#include <string>
#include <vector>

#include "audio/game/Common.h"
#include "audio/game/SoundFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/PlayerPrefs.h"
#include "framework/core/ORBEXSettings.h"

namespace ORBEX {
namespace {

using Game::Scripts::Sounds::Testing::SoundFixture;

class AudioControllerTest : public SoundFixture {};

TEST_F(AudioControllerTest, AGroupTheSettingsDoNotDefineIsNullWithAnErrorNamingIt) {
  // Two groups leave only indices 0 and 1, so VOICE is still found while MUSIC, index 2, is not.
  ORBEXSettings::settings().audio_groups = {{false, false, 0.8f}, {false, false, 1.0f}};
  EXPECT_NE(AudioController::GetGroup(StreamGroup::VOICE), nullptr);
  EXPECT_EQ(AudioController::GetGroup(StreamGroup::MUSIC), nullptr);
  ASSERT_FALSE(log.Errors().empty());
  EXPECT_NE(log.Errors().back().find("no stream group 2"), std::string::npos) << log.Errors().back();
  // The calls over a missing group do nothing rather than reach past the groups.
  AudioController::MuteStreams(StreamGroup::MUSIC, true);
  EXPECT_FALSE(AudioController::IsSoundPlaying("x", StreamGroup::MUSIC));
  EXPECT_FALSE(Audio::Common::IsSoloGroup(StreamGroup::MUSIC));
}

TEST_F(AudioControllerTest, NamesWithAnIntervalWaitItBeforeEveryClip) {
  Clip("a", 0.5f);
  Clip("b", 0.5f);
  // The vector type is written out because a bare {"a", "b"} could also be taken as a std::string
  // built from two pointers.
  Audio::PlayingSound sound = AudioController::PlaySound(std::vector<std::string>{"a", "b"}, StreamGroup::FX, 0.5f);
  // pause 0..0.5, a 0.5..1.0, pause ..1.5, b 1.5..2.0, then complete
  struct Checkpoint {
    // Each moment lies inside one segment, away from its edges: 0.25 is the middle of the first
    // pause, and 2.2 is 0.2 s after the end.
    float at;
    bool aPlays, bPlays, live;
  };
  // clang-format off
  const Checkpoint timeline[] = {
      {0.25f, false, false, true}, {0.75f, true, false, true}, {1.25f, false, false, true},
      {1.75f, false, true, true}, {2.2f, false, false, false},
  };
  // clang-format on
  float now = 0;
  for (const auto& c : timeline) {
    // The times are absolute, so only the difference is run: 0.25, then 0.5 three times, then
    // 0.45.
    RunFor(c.at - now);
    now = c.at;
    Engine::AudioSource* source = nullptr;
    const bool sounding = sound.TryGetSource(source) && source->IsPlaying();
    // During a pause the name becomes "-", which matches neither clip, while the handle must still
    // be live.
    const std::string clip = sounding && sound.Clip() ? sound.Clip()->Name() : "-";
    EXPECT_EQ(clip == "a", c.aPlays) << "at " << c.at;
    EXPECT_EQ(clip == "b", c.bPlays) << "at " << c.at;
    EXPECT_EQ(sound != nullptr, c.live) << "at " << c.at;
  }
}

TEST_F(AudioControllerTest, OnlyEnableMusicSavesTheMusicMute) {
  AudioController::MuteStreams(StreamGroup::MUSIC, true);
  EXPECT_TRUE(AudioController::GetGroup(StreamGroup::MUSIC)->IsMuted());
  // The default of -1 is a value that a saved mute would not give, so reading it back shows that
  // nothing was stored.
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("orbexgroupmutedMUSIC", -1), -1);
  AudioController::EnableMusic(false);
  // Disabling music is stored as muted, hence 1.
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("orbexgroupmutedMUSIC", -1), 1);
  AudioController::EnableMusic(true);
  EXPECT_FALSE(AudioController::GetGroup(StreamGroup::MUSIC)->IsMuted());
}

TEST_F(AudioControllerTest, TheSettingsSwitchOfAGroupIsMusicsForMusicAndFXsForTheRest) {
  // Only FX is muted, yet VOICE must read as muted too, because it follows the FX switch.
  AudioController::MuteStreams(StreamGroup::FX, true);
  struct Case {
    StreamGroup group;
    bool muted;
  };
  for (const Case& c : {Case{StreamGroup::FX, true}, Case{StreamGroup::VOICE, true}, Case{StreamGroup::MUSIC, false}})
    EXPECT_EQ(Audio::Common::IsGroupSettingsMuted(c.group), c.muted) << static_cast<int>(c.group);
}

TEST_F(AudioControllerTest, OnACallersSourceTheResultIsTheTimeLeft) {
  Clip("long", 2.0f);
  // The null source sends the sound to a pooled one. The tolerance allows for a little time
  // already played.
  EXPECT_NEAR(AudioController::PlaySound("long", nullptr, StreamGroup::FX), 2.0f, 0.05f);
  EXPECT_FLOAT_EQ(AudioController::PlaySound("missing", nullptr, StreamGroup::FX), 0.1f);
}

}  // namespace
}  // namespace ORBEX
