/*
 * Tests the three sound players against silent clips on a virtual clock, so lengths and positions
 * are exact and nothing is heard. The tests look at results through the streams of a group, the
 * handle a player keeps, or the clip on a source. They cover group and duplicate settings,
 * looping, pause and resume, and how each player replaces its previous sound.
 */
#include <functional>
#include <string>
#include <vector>

#include "audio/game/AudioController.h"
#include "audio/game/SoundFixture.h"
#include "audio/game/SoundPlayerOneShot.h"
#include "audio/game/SoundPlayerOneShotAny.h"
#include "audio/game/SoundPlayerSingle.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace SoundComponents {
namespace {

using ORBEX::AudioController;
using ORBEX::StreamGroup;

class SoundPlayersTest : public Game::Scripts::Sounds::Testing::SoundFixture {
 protected:
  // Counts the group's playing handles whose clip has this name, skipping handles without a clip.
  static int Streams(StreamGroup group, const std::string& name) {
    int count = 0;
    for (const auto& handle : AudioController::GetGroup(group)->GetAllPlaying())
      count += handle.Clip() && handle.Clip()->Name() == name ? 1 : 0;
    return count;
  }
};

// Names and clips get the same settings from every player: its group, no duplicates.
TEST_F(SoundPlayersTest, NamedSoundsPlayInThePlayersGroupWithoutDuplicates) {
  auto clip = Clip("chime", 2.0f);
  struct Case {
    const char* player;
    std::function<void()> play;
  };
  SoundPlayerOneShot oneShotByName(StreamGroup::VOICE, std::string("chime"));
  SoundPlayerOneShot oneShotByClip(StreamGroup::VOICE, clip);
  SoundPlayerOneShotAny any(StreamGroup::VOICE);
  SoundPlayerSingle singleByName(StreamGroup::VOICE, std::string("chime"), false);
  // clang-format off
  const Case cases[] = {
      {"one-shot by name", [&] { oneShotByName.Play(); }},
      {"one-shot by clip", [&] { oneShotByClip.Play(); }},
      {"any by name", [&] { any.Play(std::string("chime")); }},
      {"single by name", [&] { singleByName.Play(); }},
  };
  // clang-format on
  for (const Case& c : cases) {
    // All cases share one clip and one group, so the group is emptied first; otherwise a stream
    // left by the previous player would be counted.
    AudioController::Release(StreamGroup::VOICE);
    c.play();
    // The second call must leave one stream, whether the player stops its old sound or the
    // duplicate is refused.
    c.play();
    EXPECT_EQ(Streams(StreamGroup::FX, "chime"), 0) << c.player;
    EXPECT_EQ(Streams(StreamGroup::VOICE, "chime"), 1) << c.player;
  }
}

TEST_F(SoundPlayersTest, ALoopingSingleNamedSoundLoops) {
  Clip("engine", 0.5f);
  SoundPlayerSingle single(StreamGroup::FX, std::string("engine"), true);
  single.Play();
  // 1.2 s is two full passes of the 0.5 s clip and part of a third, so only a looping sound is
  // still playing.
  RunFor(1.2f);
  EXPECT_TRUE(Playing("engine"));
}

TEST_F(SoundPlayersTest, SwitchingALoopStartsItOnceAndResumesItWhereItPaused) {
  auto clip = Clip("run", 1.0f);
  SoundPlayerSingle single(StreamGroup::FX, clip, true, nullptr);
  for (int i = 0; i < 20; ++i) {
    single.SwitchPlayPause(true);
    Frames(1);
  }
  EXPECT_EQ(Streams(StreamGroup::FX, "run"), 1);
  // A copy of the handle, to compare with whatever the player holds after resuming.
  const auto first = *single.PlayingSound();
  single.SwitchPlayPause(false);
  const float pausedAt = first.Time();
  // The 20 frames above took about 0.33 s, so a stream that ignored the pause would reach about
  // 0.83 s, still inside the 1 s clip and far from pausedAt.
  RunFor(0.5f);
  EXPECT_TRUE(first.IsPaused());
  single.SwitchPlayPause(true);
  EXPECT_TRUE(*single.PlayingSound() == first) << "the same stream resumes";
  EXPECT_FALSE(first.IsPaused());
  // The tolerance is slightly more than one frame, 1/60 s or about 0.017 s.
  EXPECT_NEAR(first.Time(), pausedAt, 0.02f);
}

TEST_F(SoundPlayersTest, ANonLoopingSingleStartsAnewOnEveryPlay) {
  auto clip = Clip("tick", 1.0f);
  SoundPlayerSingle single(StreamGroup::FX, clip, false, nullptr);
  single.Play();
  const auto first = *single.PlayingSound();
  RunFor(0.3f);
  single.Play();
  EXPECT_TRUE(*single.PlayingSound() == first) << "a playing clip is reused, not doubled";
  // With the 0.3 s before, 1.3 s have passed, beyond the end of the 1 s clip.
  RunFor(1.0f);
  EXPECT_FALSE(Playing("tick"));
  single.Play();
  EXPECT_TRUE(Playing("tick"));
}

TEST_F(SoundPlayersTest, WithoutASourceEachPlayStopsThePreviousSound) {
  Clip("jump", 2.0f);
  Clip("land", 2.0f);
  SoundPlayerOneShotAny any(StreamGroup::FX);
  any.Play(std::string("jump"));
  const auto jump = *any.PlayingSound();
  any.Play(std::string("land"));
  // A handle compares equal to null once its stream has been stopped. No frame runs between the
  // two plays, so only the second can have ended the first.
  EXPECT_EQ(jump, nullptr);
  EXPECT_FALSE(Playing("jump"));
  EXPECT_TRUE(Playing("land"));
}

TEST_F(SoundPlayersTest, WithASourceNoHandleIsKeptAndTheSourceCarriesTheNewSound) {
  Clip("jump", 2.0f);
  Clip("land", 2.0f);
  auto* character = Engine::GameObject::Create("Character");
  auto* source = character->AddComponent<Engine::AudioSource>();
  SoundPlayerOneShotAny any(StreamGroup::FX, source);
  any.Play(std::string("jump"));
  // A one-entry list goes through the random pick with a certain outcome.
  any.Play(std::vector<std::string>{"land"});
  EXPECT_FALSE(any.PlayingSound().has_value());
  // ASSERT ends the test here on a null clip, which the next line would dereference.
  ASSERT_NE(source->Clip(), nullptr);
  EXPECT_EQ(source->Clip()->Name(), "land");
}

}  // namespace
}  // namespace SoundComponents
