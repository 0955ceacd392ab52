/*
 * Drives the controller and the sounds it makes through the fixture, which supplies named clips of
 * a given length and advances time by seconds or by frames. The checks then read three things:
 * which clips play, what the controller lists, and the volume, pitch or pause state of a sound's
 * tracker. Clip lengths are chosen so that a clip's natural end cannot be mistaken for the effect
 * under test.
 */
#include "audio/game/SoundsController.h"

#include <memory>
#include <string>
#include <vector>

#include "audio/game/AudioController.h"
#include "audio/game/BasicDictor.h"
#include "audio/game/DebugCheckBox.h"
#include "audio/game/SoundFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/SceneLoaderBase.h"

namespace Game::Scripts::Sounds {
namespace {

using ORBEX::StreamGroup;
using SoundPtr = SoundsController::SoundPtr;

class SoundsControllerTest : public Testing::SoundFixture {
 protected:
  // Compares pointers, so another sound with the same name does not count.
  bool Listed(const SoundPtr& sound) const {
    for (const auto& listed : SoundsController::PlayingSounds())
      if (listed == sound) return true;
    return false;
  }
  // Counts the completions the sound reports.
  std::shared_ptr<int> Completions(const SoundPtr& sound) {
    // The hook shares ownership of the count, so the count outlives whichever of the test and the
    // sound goes first. The controller's own completion hook stays in place beside it.
    auto count = std::make_shared<int>(0);
    sound->OnComplete([count] { ++*count; });
    return count;
  }
};

TEST_F(SoundsControllerTest, AStartDelayIsWaitedInFull) {
  Clip("reward", 3.0f);
  struct Case {
    float delay;
    float before;  // s: still silent here
  };
  // clang-format off
  const Case cases[] = {{0.7f, 0.6f}, {1.2f, 1.1f}, {1.9f, 1.8f}};
  // clang-format on
  for (const Case& c : cases) {
    // The clip lasts 3 s, so the sound of the previous case would otherwise still be playing and
    // spoil the silence check.
    SoundsController::ReleaseAllSound();
    Frames(1);
    auto sound = SoundsController::PlaySoundWithDelay("reward", c.delay);
    RunFor(c.before);
    EXPECT_FALSE(Playing("reward")) << "delay " << c.delay << " at " << c.before;
    EXPECT_TRUE(sound->IsWaitingDelay()) << "delay " << c.delay;
    // For a delay of 0.7 s the first check is at 0.6 s, and this run of 0.7 - 0.6 + 0.05 = 0.15 s
    // ends at 0.75 s, just past the start.
    RunFor(c.delay - c.before + 0.05f);
    EXPECT_TRUE(Playing("reward")) << "delay " << c.delay;
  }
}

TEST_F(SoundsControllerTest, NoDelayStartsInTheSameCall) {
  Clip("reward", 1.0f);
  auto sound = SoundsController::PlaySoundWithDelay("reward", 0);
  // No frame runs in between, so a start put off even to the next update would fail.
  EXPECT_TRUE(sound->IsPlaying());
}

TEST_F(SoundsControllerTest, SettersDuringTheDelayTakeEffectAfterTheStartInCallOrder) {
  Clip("reward", 3.0f);
  auto sound = SoundsController::PlaySoundWithDelay("reward", 0.5f);
  // The volume is set twice to make the order visible: 0.3 must win over 0.8.
  sound->SetVolume(0.8f).SetSpeed(1.5f).SetVolume(0.3f);
  RunFor(0.6f);
  ASSERT_TRUE(sound->IsPlaying());
  EXPECT_FLOAT_EQ(sound->Tracker().Volume(), 0.3f);
  EXPECT_FLOAT_EQ(sound->Tracker().Pitch(), 1.5f);
}

TEST_F(SoundsControllerTest, ReleasingAPendingSoundCancelsItsStart) {
  Clip("reward", 5.0f);
  auto sound = SoundsController::PlaySoundWithDelay("reward", 1.0f);
  auto completions = Completions(sound);
  SoundsController::ReleaseSound(sound, 1);
  // Goes past both the 1 s delay and the 1 s fade, while the clip lasts 5 s, so a start that was
  // not cancelled would still be heard.
  RunFor(1.5f);
  EXPECT_FALSE(Playing("reward"));
  EXPECT_FALSE(sound->IsPlaying());
  EXPECT_EQ(*completions, 1);
  EXPECT_FALSE(Listed(sound));
}

TEST_F(SoundsControllerTest, ReleaseFadesOutThenStopsAndReportsOnce) {
  Clip("loop", 1.0f);
  auto sound = SoundsController::PlaySound("loop");
  // The checks run to 1.1 s and the clip lasts 1 s, so without the loop its own end could stop it
  // instead of the fade.
  sound->Loop();
  auto completions = Completions(sound);
  SoundsController::ReleaseSound(sound, 1);
  RunFor(0.5f);
  EXPECT_TRUE(sound->IsPlaying());
  // Halfway through the fade the volume need only lie between the ends, so the test assumes no
  // easing curve.
  EXPECT_GT(sound->Tracker().Volume(), 0.0f);
  EXPECT_LT(sound->Tracker().Volume(), 1.0f);
  RunFor(0.6f);
  EXPECT_FALSE(Playing("loop"));
  EXPECT_EQ(*completions, 1);
  EXPECT_FALSE(Listed(sound));
}

TEST_F(SoundsControllerTest, ASoundWhoseStreamTheCoreStopsLeavesTheList) {
  Clip("fx", 5.0f);
  Clip("voice", 5.0f);
  auto fx = SoundsController::PlaySound("fx");
  auto voice = SoundsController::PlayVoice("voice");
  ASSERT_TRUE(Listed(fx) && Listed(voice));
  // Neither this stop nor the transition below is asked for through the controller, so the list
  // can shrink only through the hooks set in CreateNewSound.
  ORBEX::AudioController::Release(StreamGroup::FX);  // a group stop
  EXPECT_FALSE(Listed(fx));
  ORBEX::SceneManagement::SceneLoaderBase::SetLoadingLevel(true);
  ORBEX::Audio::AudioControllerBase::OnSceneTransitionStart();  // the curtain covers the screen
  EXPECT_FALSE(Listed(voice));
  EXPECT_TRUE(SoundsController::PlayingSounds().empty());
}

TEST_F(SoundsControllerTest, AnyVoiceIsRateLimitedFromTheFirstRequestOn) {
  Clip("hello", 0.2f);
  EXPECT_NE(SoundsController::PlayAnyVoice("hello"), nullptr) << "the first request of a run plays";
  RunFor(1.0f);
  EXPECT_EQ(SoundsController::PlayAnyVoice("hello"), nullptr) << "within the default 5 s";
  // Now 5.1 s after the line that played but only 4.1 s after the refused request, so this also
  // shows that a refusal does not restart the cooldown.
  RunFor(4.1f);
  EXPECT_NE(SoundsController::PlayAnyVoice("hello"), nullptr);
  RunFor(2.0f);
  EXPECT_NE(SoundsController::PlayAnyVoice("hello", 1), nullptr) << "2 s apart with a cooldown of 1 s";
}

TEST_F(SoundsControllerTest, ANewBackgroundMusicStopsTheOldAtOnceAndLoops) {
  Clip("track1", 1.0f);
  Clip("track2", 1.0f);
  auto first = SoundsController::PlayBgMusic("track1");
  RunFor(0.1f);
  auto second = SoundsController::PlayBgMusic("track2");
  // Checked without a frame in between and 0.1 s into the track, so only the second call can have
  // stopped it.
  EXPECT_FALSE(Playing("track1"));
  EXPECT_EQ(SoundsController::BackgroundMusic(), second);
  RunFor(2.5f);
  EXPECT_TRUE(Playing("track2")) << "loops past its length";
}

TEST_F(SoundsControllerTest, ATrackedSoundFollowsTheCamerasDistanceInXAndYOnly) {
  Clip("hum", 5.0f);
  auto* camera = Engine::GameObject::Create("Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<Engine::Camera>();
  auto* target = Engine::GameObject::Create("Target");
  auto sound = SoundsController::PlaySound("hum");
  // The camera is never moved, and the volumes fit 1 - distance / 15, held at 0 from below: 7.5
  // gives 0.5, 3 gives 0.8, and 30 would give -1. A target 50 away in z alone stays at full
  // volume.
  struct Case {
    Engine::Vector3 at;
    float volume;
  };
  // clang-format off
  const Case cases[] = {{{7.5f, 0, 100}, 0.5f}, {{0, 3, -20}, 0.8f}, {{30, 0, 0}, 0.0f}, {{0, 0, 50}, 1.0f}};
  // clang-format on
  sound->TrackSource(target->GetTransform());
  for (const Case& c : cases) {
    target->GetTransform()->SetPosition(c.at);
    Frames(1);
    EXPECT_NEAR(sound->Tracker().Volume(), c.volume, 1e-4f) << c.at.x << " " << c.at.y << " " << c.at.z;
  }
  Engine::Object::Destroy(target);
  Frames(2);
  EXPECT_FALSE(Playing("hum")) << "a destroyed source stops the sound";
}

TEST_F(SoundsControllerTest, APingedLoopPausesItsStopTimeAfterTheLastPing) {
  Clip("run", 0.3f);
  auto sound = SoundsController::PlaySound("run");
  sound->Loop(true, 0.5f);
  RunFor(1.0f);
  EXPECT_TRUE(sound->IsPlaying() && !sound->Tracker().IsPaused()) << "before the first ping it plays on";
  for (int i = 0; i < 30; ++i) {
    sound->Ping();
    Frames(1);
  }
  EXPECT_FALSE(sound->Tracker().IsPaused());
  // About 0.4 s after the last ping is still within the stop time of 0.5 s; the 0.2 s that follow
  // make it 0.6 s, which is past it.
  RunFor(0.4f);
  EXPECT_FALSE(sound->Tracker().IsPaused());
  RunFor(0.2f);
  EXPECT_TRUE(sound->Tracker().IsPaused());
  sound->Ping();
  Frames(2);
  EXPECT_FALSE(sound->Tracker().IsPaused()) << "a ping resumes it";
}

TEST_F(SoundsControllerTest, APhraseAskedForWhileAnotherPlaysFollowsIt) {
  Clip("a", 0.5f);
  Clip("b", 0.5f);
  auto b = BasicDictor::SayPhrase("b");
  // The second request returns the phrase already playing; "a" waits until the 0.5 s of "b" are
  // over and is heard by 0.6 s.
  EXPECT_EQ(BasicDictor::SayPhrase("a"), b);
  EXPECT_FALSE(Playing("a"));
  RunFor(0.6f);
  EXPECT_TRUE(Playing("a"));
}

TEST_F(SoundsControllerTest, AMissingSoundReportsCompletionAtTheNextFrame) {
  auto sound = SoundsController::PlaySound("missing");
  // Hooked up after the play call and still counted: completion waits for a frame, so a caller has
  // time to add its hook even when the clip does not exist.
  auto completions = Completions(sound);
  EXPECT_TRUE(Listed(sound));
  Frames(2);
  EXPECT_EQ(*completions, 1);
  EXPECT_FALSE(Listed(sound));
}

}  // namespace
}  // namespace Game::Scripts::Sounds

namespace Game::Scripts::Sounds {
namespace {

TEST_F(SoundsControllerTest, TheDebugSwitchFlipsTheLogAndItsCheckMark) {
  world.WriteData("scenes/Debug.json", R"({"objects": [{"name": "Switch", "components": [
      {"type": "DebugCheckBox", "checkMark": "Switch/Mark"}], "children": [{"name": "Mark"}]}]})");
  Engine::SceneManager::LoadSceneNow("Debug");
  Frames(1);
  auto* box = world.runtime().FindObjectsOfType<Debugging::DebugCheckBox>().front();
  // The scene file does contain the mark, so a null from Find means that the check box has hidden
  // it.
  EXPECT_FALSE(Engine::GameObject::Find("Switch/Mark")) << "off at start";
  box->Click();
  EXPECT_TRUE(SoundsController::IsDebugEnabled());
  EXPECT_TRUE(Engine::GameObject::Find("Switch/Mark"));
  Clip("beep", 0.1f);
  SoundsController::PlaySound("beep");
  EXPECT_TRUE(log.Contains("Played sound beep as default"));
  box->Click();
  EXPECT_FALSE(SoundsController::IsDebugEnabled());
  EXPECT_FALSE(Engine::GameObject::Find("Switch/Mark"));
}

}  // namespace
}  // namespace Game::Scripts::Sounds
