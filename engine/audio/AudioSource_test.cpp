/*
 * Drives audio sources through whole simulated frames and checks the playback model, the loudness
 * it computes and what a device backend is handed. The fixture owns a runtime with fixed frame
 * steps, so tests change a source, run a number of frames and compare its time with a value worked
 * out by hand. Gain and rolloff tests need no frames, because those values are computed on
 * request. The last two tests use a world with files on disk to check sources created by scene
 * loading, both immediate and asynchronous.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"

using namespace Engine;

namespace {

// Frames of 0.1 s and a 1 s clip at 100 Hz keep every time a round number.
class AudioSourceTest : public ::testing::Test {
 protected:
  // Declared ahead of the clip because members are built in order and destroyed in reverse: the
  // runtime exists before the clip is made and outlives it.
  Runtime runtime{MakeOptions()};
  // Static, because it runs while the fixture's first member is still being initialised.
  static RuntimeOptions MakeOptions() {
    RuntimeOptions options;
    options.frameDelta = 0.1f;
    options.fixedDelta = 0.1f;
    return options;
  }
  AudioClipPtr clip = AudioClip::Create("beep", 100, 1, 100);

  // The source has no clip while it is being added, and the play-on-awake flag is set only
  // afterwards. The result is therefore stopped even when true is passed; the flag matters at a
  // later enable.
  AudioSource* MakeSource(bool playOnAwake = false) {
    auto* go = GameObject::Create("speaker");
    auto* source = go->AddComponent<AudioSource>();
    source->SetPlayOnAwake(playOnAwake);
    source->SetClip(clip);
    return source;
  }
};

// Each row starts from a fresh source, applies its setup before the first frame, then runs the
// given number of 0.1 s frames.
TEST_F(AudioSourceTest, TimelinesFollowPlaybackRules) {
  struct Row {
    const char* what;
    std::function<void(AudioSource*)> setup;
    int frames;
    bool playing;
    float time;
  };
  // Expected times follow from 0.1 s × frames × pitch. Thirteen looping frames reach 1.3 s and
  // wrap to 0.3. The 0.25 s delay uses up two frames and half of the third, leaving 0.05 s of
  // movement. Reverse playback starts at 1.0 and three frames bring it to 0.7.
  const std::vector<Row> rows = {
      // clang-format off
      {"plays at frame rate", [](AudioSource* s) { s->Play(); }, 4, true, 0.4f},
      {"natural end stops with time 0", [](AudioSource* s) { s->Play(); }, 10, false, 0.0f},
      {"loop wraps past the end", [](AudioSource* s) { s->SetLoop(true); s->Play(); }, 13, true, 0.3f},
      {"double pitch", [](AudioSource* s) { s->SetPitch(2); s->Play(); }, 3, true, 0.6f},
      {"double pitch ends early", [](AudioSource* s) { s->SetPitch(2); s->Play(); }, 5, false, 0.0f},
      {"pause keeps time", [](AudioSource* s) { s->SetTime(0.5f); s->Play(); s->Pause(); }, 5, false, 0.5f},
      {"mute keeps time moving", [](AudioSource* s) { s->SetMute(true); s->Play(); }, 3, true, 0.3f},
      {"volume 0 keeps time moving", [](AudioSource* s) { s->SetVolume(0); s->Play(); }, 3, true, 0.3f},
      {"delay waits", [](AudioSource* s) { s->PlayDelayed(0.25f); }, 3, true, 0.05f},
      {"starts at the set time", [](AudioSource* s) { s->SetTime(0.7f); s->Play(); }, 2, true, 0.9f},
      {"stop resets time", [](AudioSource* s) { s->SetTime(0.5f); s->Play(); s->Stop(); }, 2, false, 0.0f},
      {"reverse pitch starts at the end", [](AudioSource* s) { s->SetPitch(-1); s->Play(); }, 3, true, 0.7f},
      {"pitch 0 holds", [](AudioSource* s) { s->SetPitch(0); s->Play(); }, 3, true, 0.0f},
      // clang-format on
  };
  for (const auto& row : rows) {
    AudioSource* source = MakeSource();
    row.setup(source);
    runtime.RunFrames(row.frames);
    EXPECT_EQ(source->IsPlaying(), row.playing) << row.what;
    // A tolerance is needed because the frame steps are summed in floating point and 0.1 has no
    // exact binary form.
    EXPECT_NEAR(source->Time(), row.time, 1e-4) << row.what;
    // Destroyed at once, so the next row's frames advance only that row's source.
    Object::DestroyImmediate(source->GetGameObject());
  }
}

TEST_F(AudioSourceTest, TimeScaleDoesNotSlowPlayback) {
  AudioSource* source = MakeSource();
  // With a scale of 0 the scaled delta is 0, so the 0.3 s below can only come from the unscaled
  // one.
  Time::SetTimeScale(0);
  source->Play();
  runtime.RunFrames(3);
  EXPECT_NEAR(source->Time(), 0.3f, 1e-4);
}

TEST_F(AudioSourceTest, ListenerPauseHoldsAllButIgnoringSources) {
  AudioSource* held = MakeSource();
  AudioSource* free = MakeSource();
  free->SetIgnoreListenerPause(true);
  held->Play();
  free->Play();
  // Both sources reach 0.2 s together. The three frames under the listener pause then move only
  // the ignoring one, to 0.5 s.
  runtime.RunFrames(2);
  AudioListener::SetPause(true);
  runtime.RunFrames(3);
  EXPECT_TRUE(held->IsPlaying()) << "the listener pause holds a source, it does not pause it";
  EXPECT_NEAR(held->Time(), 0.2f, 1e-4);
  EXPECT_NEAR(free->Time(), 0.5f, 1e-4);
  AudioListener::SetPause(false);
  runtime.RunFrames(1);
  // The held source goes on from 0.2 s; the three held frames are not made up afterwards.
  EXPECT_NEAR(held->Time(), 0.3f, 1e-4);
}

TEST_F(AudioSourceTest, UnPauseResumesWhereItStopped) {
  AudioSource* source = MakeSource();
  source->Play();
  runtime.RunFrames(3);
  source->Pause();
  EXPECT_TRUE(source->IsPaused());
  // These four frames must add nothing: 0.3 s before the pause plus 0.2 s after it gives 0.5 s,
  // which is sample 50 at 100 Hz.
  runtime.RunFrames(4);
  source->UnPause();
  runtime.RunFrames(2);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Time(), 0.5f, 1e-4);
  EXPECT_EQ(source->TimeSamples(), 50);
}

TEST_F(AudioSourceTest, PlayRestartsAPlayingSource) {
  AudioSource* source = MakeSource();
  source->Play();
  runtime.RunFrames(6);
  // At 0.6 s a plain continuation would read 0.7 after the next frame; the expected 0.1 shows that
  // time went back to 0 first.
  source->Play();
  runtime.RunFrames(1);
  EXPECT_NEAR(source->Time(), 0.1f, 1e-4);
}

TEST_F(AudioSourceTest, OneShotsPlayBesideTheClipAndEndOnTheirOwn) {
  AudioSource* source = MakeSource();
  auto shortClip = AudioClip::Create("tick", 30, 1, 100);  // 0.3 s
  source->PlayOneShot(shortClip);
  source->PlayOneShot(shortClip, 0.5f);
  EXPECT_FALSE(source->IsPlaying()) << "one-shots do not start the main clip";
  EXPECT_EQ(source->OneShotCount(), 2);
  // Two frames bring both one-shots to 0.2 s of their 0.3 s, so both remain; the third frame
  // reaches the end and removes them.
  runtime.RunFrames(2);
  EXPECT_EQ(source->OneShotCount(), 2);
  runtime.RunFrames(1);
  EXPECT_EQ(source->OneShotCount(), 0);

  // No frame runs between this start and the stop, so the one-shot cannot have ended by itself.
  source->PlayOneShot(shortClip);
  source->Stop();
  EXPECT_EQ(source->OneShotCount(), 0) << "Stop ends one-shots too";
}

TEST_F(AudioSourceTest, PlayOnAwakeAndDisableStop) {
  auto* go = GameObject::Create("awake");
  // Deactivated before the component is added, so the clip is in place when the source is first
  // enabled by the activation below.
  go->SetActive(false);
  auto* source = go->AddComponent<AudioSource>();
  source->SetClip(clip);
  go->SetActive(true);
  // Checked before any frame runs: enabling starts playback directly, not at the next frame.
  EXPECT_TRUE(source->IsPlaying()) << "play-on-awake is the default";
  runtime.RunFrames(2);
  go->SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->Time(), 0.0f);
}

TEST_F(AudioSourceTest, DisabledSourceRefusesToPlay) {
  AudioSource* source = MakeSource();
  source->SetEnabled(false);
  std::vector<std::string> warnings;
  // Attached after the source is disabled, so the count covers only what Play logs.
  Log::MessageReceived().Add([&](const std::string& text, const std::string&, LogType type) {
    if (type == LogType::Warning) warnings.push_back(text);
  });
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  // Must be an ASSERT: it leaves the test when the list is empty, before the next line reads
  // element 0.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("disabled audio source"), std::string::npos);
}

TEST_F(AudioSourceTest, ChangingTheClipStopsPlayback) {
  AudioSource* source = MakeSource();
  source->Play();
  runtime.RunFrames(2);
  // The replacement has the same length, so the old 0.2 s would still fit in it; the time is 0
  // because the change stops playback, not because of clamping.
  source->SetClip(AudioClip::Create("other", 100, 1, 100));
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->Time(), 0.0f);
}

TEST_F(AudioSourceTest, SettersClampIntoRange) {
  AudioSource* source = MakeSource();
  source->SetVolume(2);
  source->SetPitch(10);
  source->SetSpatialBlend(-1);
  source->SetPriority(999);
  // Five seconds on a 1 s clip. The check below is strict, so the clamped time must lie before the
  // length, not on it.
  source->SetTime(5);
  EXPECT_EQ(source->Volume(), 1.0f);
  EXPECT_EQ(source->Pitch(), AudioLimits::kMaxPitch);
  EXPECT_EQ(source->SpatialBlend(), 0.0f);
  EXPECT_EQ(source->Priority(), AudioLimits::kLowestPriority);
  EXPECT_LT(source->Time(), clip->Length()) << "a time past the end stays inside the clip";
  source->SetMinDistance(10);
  // With the minimum at 10, a request for 5 is raised to 10 and does not pull the minimum down.
  source->SetMaxDistance(5);
  EXPECT_EQ(source->MaxDistance(), 10.0f) << "the maximum never falls below the minimum";
}

TEST_F(AudioSourceTest, GainCombinesListenerGroupMuteAndDistance) {
  auto* ears = GameObject::Create("ears");
  ears->AddComponent<AudioListener>();
  ears->GetTransform()->SetPosition({0, 0, 0});
  AudioSource* source = MakeSource();
  // Puts the source exactly 4 m from the listener, the distance behind all the 3D rows.
  source->GetTransform()->SetPosition({0, 0, 4});
  auto group = AudioMixerGroup::Create("FX");

  struct Row {
    const char* what;
    std::function<void()> setup;
    float gain;
  };
  // At 4 m with a minimum of 2 the logarithmic gain is 2 / 4 = 0.5, and a half blend averages that
  // with the 2D value 1 to give 0.75. Linear from 0 to 8 m gives 1 - 4/8 = 0.5. A minimum of 5
  // puts the listener inside the full-loudness range.
  const std::vector<Row> rows = {
      // clang-format off
      {"2D ignores distance", [&] {}, 1.0f},
      {"listener and source volume multiply", [&] { AudioListener::SetVolume(0.5f); source->SetVolume(0.5f); }, 0.25f},
      {"group volume", [&] { source->SetOutputAudioMixerGroup(group); group->SetVolume(0.4f); }, 0.4f},
      {"muted group", [&] { source->SetOutputAudioMixerGroup(group); group->SetMute(true); }, 0.0f},
      {"muted source", [&] { source->SetMute(true); }, 0.0f},
      {"3D logarithmic: min over distance", [&] { source->SetSpatialBlend(1); source->SetMinDistance(2); }, 0.5f},
      {"half 3D blends", [&] { source->SetSpatialBlend(0.5f); source->SetMinDistance(2); }, 0.75f},
      {"3D linear", [&] {
         source->SetSpatialBlend(1);
         source->SetRolloffMode(AudioRolloffMode::Linear);
         source->SetMinDistance(0);
         source->SetMaxDistance(8);
       }, 0.5f},
      {"3D inside the minimum distance", [&] { source->SetSpatialBlend(1); source->SetMinDistance(5); }, 1.0f},
      // clang-format on
  };
  // All rows share one source, one group and the listener volume, so everything a row may change
  // is put back first; otherwise a muted group or a halved volume would leak into later rows.
  for (const auto& row : rows) {
    AudioListener::SetVolume(1);
    group->SetVolume(1);
    group->SetMute(false);
    source->SetVolume(1);
    source->SetMute(false);
    source->SetOutputAudioMixerGroup(nullptr);
    source->SetSpatialBlend(0);
    source->SetRolloffMode(AudioRolloffMode::Logarithmic);
    source->SetMinDistance(1);
    source->SetMaxDistance(500);
    row.setup();
    EXPECT_NEAR(source->EffectiveGain(), row.gain, 1e-5) << row.what;
  }
}

TEST_F(AudioSourceTest, LogarithmicRolloffHoldsPastMaxDistance) {
  AudioSource* source = MakeSource();
  source->SetMinDistance(1);
  source->SetMaxDistance(10);
  // One over ten gives 0.1 at the maximum distance. At 100 m the curve alone would give 0.01, but
  // it stays at its value for 10 m.
  EXPECT_NEAR(source->Attenuation(10), 0.1f, 1e-6);
  EXPECT_NEAR(source->Attenuation(100), 0.1f, 1e-6);
}

// The device backend sees what the model decides: ids, hold state and loudness.
class RecordingBackend final : public AudioBackend {
 public:
  // The vector is borrowed, not owned, and must still exist at every Sync.
  explicit RecordingBackend(std::vector<std::vector<AudioVoiceState>>* frames) : _frames(frames) {}
  // Stores a copy per frame, since the audio system clears and refills the list it passes in.
  void Sync(const AudioListenerPose&, const std::vector<AudioVoiceState>& voices) override {
    _frames->push_back(voices);
  }

 private:
  std::vector<std::vector<AudioVoiceState>>* _frames;
};

TEST_F(AudioSourceTest, BackendMirrorsTheModel) {
  std::vector<std::vector<AudioVoiceState>> frames;
  runtime.GetSystem<AudioSystem>().SetBackend(std::make_unique<RecordingBackend>(&frames));
  AudioSource* source = MakeSource();
  source->SetVolume(0.5f);
  source->Play();
  runtime.Step();
  ASSERT_EQ(frames.back().size(), 1u);
  // Taken by value: later frames grow the outer vector, which may move its elements, and the id is
  // compared after that.
  const auto first = frames.back()[0];
  EXPECT_NEAR(first.gain, 0.5f, 1e-6);
  EXPECT_FALSE(first.held);
  source->Pause();
  runtime.Step();
  // A paused source still reports its voice, marked as held, so a backend can keep it in place
  // instead of dropping it.
  EXPECT_TRUE(frames.back()[0].held);
  source->Play();  // a restart is a new voice
  runtime.Step();
  EXPECT_NE(frames.back()[0].id, first.id);
  source->Stop();
  runtime.Step();
  // Sync runs even with nothing to play; the empty list is how a backend learns that the voice has
  // gone.
  EXPECT_TRUE(frames.back().empty());
}

TEST_F(AudioSourceTest, SourceAddedAtRunTimeIsDrivenAndDestroyedOneIsDropped) {
  // One frame passes first, so the source joins a runtime that is already running.
  runtime.Step();
  AudioSource* source = MakeSource();
  source->Play();
  runtime.RunFrames(2);
  EXPECT_NEAR(source->Time(), 0.2f, 1e-4);
  EXPECT_EQ(runtime.GetSystem<AudioSystem>().Sources().size(), 1u);
  Object::Destroy(source->GetGameObject());
  // Destroy is followed by a frame for the removal to take effect, unlike the DestroyImmediate
  // used above.
  runtime.Step();
  EXPECT_TRUE(runtime.GetSystem<AudioSystem>().Sources().empty());
}

TEST_F(AudioSourceTest, LastEnabledListenerHears) {
  auto* a = GameObject::Create("a")->AddComponent<AudioListener>();
  auto* b = GameObject::Create("b")->AddComponent<AudioListener>();
  auto& system = runtime.GetSystem<AudioSystem>();
  // The most recently added listener hears; disabling it hands hearing back to the earlier one,
  // which stayed enabled.
  EXPECT_EQ(system.ActiveListener(), b);
  b->SetEnabled(false);
  EXPECT_EQ(system.ActiveListener(), a);
}

// Sources and the listener placed by a scene file: the clip comes by resource path and
// play-on-awake starts it as the scene loads; ranged values are clamped as the setters do.
TEST(AudioSourceScene, FileFieldsSetClipSpatialSettingsAndPlayOnAwake) {
  Testing::TestWorld world;
  std::filesystem::create_directories(world.DataDir() / "resources/Sounds");
  // Copied into the test world's own resources folder, where the scene finds it as "Sounds/drop",
  // without the extension.
  std::filesystem::copy_file(std::string(TC_SOURCE_DIR) + "/data/resources/Sounds/NonLanguage/SFX_drop.wav",
                             world.DataDir() / "resources/Sounds/drop.wav");
  // Volume 1.5, pitch 9 and priority -4 are out of range on purpose, and the last object names a
  // clip that does not exist.
  world.WriteData("scenes/Level.json", R"({"objects": [
    {"name": "Ears", "components": [{"type": "AudioListener"}]},
    {"name": "Speaker", "position": [4, 0, 0], "components": [{"type": "AudioSource", "clip": "Sounds/drop",
       "loop": true, "spatialBlend": 1, "minDistance": 2, "maxDistance": 40, "rolloffMode": "Linear",
       "volume": 1.5, "pitch": 9, "priority": -4, "ignoreListenerPause": true}]},
    {"name": "Quiet", "components": [{"type": "AudioSource", "clip": "Sounds/drop", "playOnAwake": false}]},
    {"name": "Lost", "components": [{"type": "AudioSource", "clip": "Sounds/missing"}]}]})");
  // Capturing starts before the load, because the message about the missing clip is logged during
  // it.
  Testing::LogCapture log;
  ASSERT_NE(SceneManager::LoadSceneNow("Level"), nullptr);

  auto* speaker = GameObject::Find("Speaker")->GetComponent<AudioSource>();
  ASSERT_NE(speaker, nullptr);
  ASSERT_NE(speaker->Clip(), nullptr);
  EXPECT_EQ(speaker->Clip()->Name(), "drop");
  EXPECT_TRUE(speaker->IsPlaying()) << "plays on awake by default";
  EXPECT_TRUE(speaker->Loop());
  EXPECT_TRUE(speaker->IgnoreListenerPause());
  EXPECT_EQ(speaker->RolloffMode(), AudioRolloffMode::Linear);
  EXPECT_FLOAT_EQ(speaker->SpatialBlend(), 1);
  EXPECT_FLOAT_EQ(speaker->MinDistance(), 2);
  EXPECT_FLOAT_EQ(speaker->MaxDistance(), 40);
  EXPECT_FLOAT_EQ(speaker->Volume(), 1) << "clamped";
  EXPECT_FLOAT_EQ(speaker->Pitch(), AudioLimits::kMaxPitch) << "clamped";
  EXPECT_EQ(speaker->Priority(), 0) << "clamped";
  // 4 m from the listener, linear from 2 to 40 m.
  EXPECT_NEAR(speaker->EffectiveGain(), 1.0f - 2.0f / 38.0f, 1e-4f);

  auto& audio = world.runtime().GetSystem<AudioSystem>();
  EXPECT_EQ(audio.ActiveListener(), GameObject::Find("Ears")->GetComponent<AudioListener>());
  EXPECT_FALSE(GameObject::Find("Quiet")->GetComponent<AudioSource>()->IsPlaying());

  auto* lost = GameObject::Find("Lost")->GetComponent<AudioSource>();
  // A missing clip does not fail the load: the object and its component exist, with no clip and
  // nothing playing.
  EXPECT_EQ(lost->Clip(), nullptr);
  EXPECT_FALSE(lost->IsPlaying());
  EXPECT_TRUE(log.Contains("Sounds/missing"));

  // Looping carries it past the clip's end.
  world.runtime().RunFor(speaker->Clip()->Length() * 2);
  EXPECT_TRUE(speaker->IsPlaying());
}

// A scene that an asynchronous load brings in at a frame's start plays its play-on-awake
// sounds from their beginning: the audio advances by the last frame's time before the load
// lands, not after (which would skip the first frame of every such sound).
TEST(AudioSourceScene, ASceneLoadedAtTheFrameStartPlaysFromTheBeginning) {
  Testing::TestWorld world;
  // The system registers its frame handler when constructed, so fetching it here means audio is
  // already being advanced when the scene arrives.
  world.runtime().GetSystem<AudioSystem>();
  std::filesystem::create_directories(world.DataDir() / "resources/Sounds");
  std::filesystem::copy_file(std::string(TC_SOURCE_DIR) + "/data/resources/Sounds/NonLanguage/SFX_drop.wav",
                             world.DataDir() / "resources/Sounds/drop.wav");
  world.WriteData("scenes/Level.json", R"({"objects": [
    {"name": "Speaker", "components": [{"type": "AudioSource", "clip": "Sounds/drop"}]}]})");
  SceneManager::LoadSceneAsync("Level");
  // Stops at the first frame in which the object exists, so the zero checked below belongs to the
  // arrival frame itself.
  ASSERT_TRUE(world.runtime().RunUntil([] { return GameObject::Find("Speaker") != nullptr; }, 5));

  auto* speaker = GameObject::Find("Speaker")->GetComponent<AudioSource>();
  ASSERT_TRUE(speaker->IsPlaying());
  EXPECT_FLOAT_EQ(speaker->Time(), 0) << "the frame the scene came in";
  world.runtime().Step();
  EXPECT_NEAR(speaker->Time(), Time::UnscaledDeltaTime(), 1e-6f) << "one frame later";
}

}  // namespace
