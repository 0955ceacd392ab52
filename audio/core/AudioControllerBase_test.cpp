/*
 * Checks the audio facade on the virtual clock: turning name lists into clips and pauses, keeping
 * the master volume, listing the groups, and refusing or stopping sounds around a scene change.
 * Most tests derive from AudioFixture, while the two master volume tests on saving and loading
 * build an AudioWorld in their body. The facade is reached through static calls, so what one call
 * sets is seen by the next, and the order of steps inside a test matters. Scene changes are mostly
 * imitated by invoking the loader's signal and the progress handler directly; one test runs a real
 * transition.
 */
#include "audio/core/AudioControllerBase.h"

#include <fstream>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "audio/core/AudioFixture.h"
#include "engine/audio/AudioListener.h"
#include "engine/scene/PlayerPrefs.h"
#include "framework/core/AdsInterop.h"
#include "framework/core/HiddenMenuExtension.h"
#include "framework/core/SceneLoaderBase.h"
#include "framework/core/SceneTransitionFixture.h"

namespace ORBEX::Audio {
namespace {

using SceneManagement::SceneLoaderBase;
using Testing::AudioFixture;
using Testing::AudioWorld;

// A null clip becomes the text "null", so a failed comparison prints a readable list instead of
// crashing on the name.
std::vector<std::string> ClipNames(const AudioHandler& request) {
  std::vector<std::string> names;
  for (const auto& clip : request.Clips()) names.push_back(clip ? clip->Name() : "null");
  return names;
}

// Interval k is the wait before clip k, and one extra interval at the end is the wait after the
// last clip. For a, ||0.5, b, ||1, ||1 that gives 0 before a, 0.5 before b and 1 + 1 = 2 after b.
// A name that isn't found takes no slot, so in missing, ||1, b the pause belongs to b, now the
// first clip. Without a readable or unreadable pause entry the interval list stays empty rather
// than filled with zeros.
TEST_F(AudioFixture, NamesAndPauseEntriesMakeClipsAndTheirIntervals) {
  Clip("a", 0.5f);
  Clip("b", 0.5f);
  struct Case {
    std::vector<std::string> entries;
    std::vector<std::string> clips;
    std::vector<float> intervals;
  };
  // clang-format off
  const Case cases[] = {
      {{"a"}, {"a"}, {}},
      {{"a", "||0.5", "b", "||1", "||1"}, {"a", "b"}, {0, 0.5f, 2}},
      {{"a", "||0.5"}, {"a"}, {0, 0.5f}},
      {{"missing", "||1", "b"}, {"b"}, {1}},
      {{"||2"}, {}, {}},                        // a single entry is always a name
      {{"a", "||x", "b"}, {"a", "b"}, {0, 0}},  // an unreadable pause adds nothing
      {{"a", "|| 0.25 ", "b"}, {"a", "b"}, {0, 0.25f}},
      {{"missing", "||1"}, {}, {}},
      {{}, {}, {}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.entries));
    AudioHandler request = AudioControllerBase::Play(c.entries);
    EXPECT_EQ(ClipNames(request), c.clips);
    EXPECT_EQ(request.IntervalList(), c.intervals);
  }
  // The log gathers over the whole loop, so these checks come after it. The first message repeats
  // the entries as given, the pause included.
  EXPECT_TRUE(log.Contains("No sound was found for a queue! Sound Names: missing, ||1"));
  EXPECT_TRUE(log.Contains("ArgumentNull - Audio clip names can not be empty!"));
}

// Data writes pause seconds with a dot; a device whose numbers use a decimal comma reads
// them the same.
TEST_F(AudioFixture, PauseEntriesReadTheSameWhateverTheDevicesNumberFormat) {
  // With the dot as thousands separator, a stream that follows the global locale would take the
  // dot in 1.25 as digit grouping, not as the decimal point.
  struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
  };
  Clip("a", 0.5f);
  Clip("b", 0.5f);
  // The locale owns the facet and deletes it, so the bare new needs no matching delete. The
  // previous global locale is returned and kept for restoring.
  const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  AudioHandler request = AudioControllerBase::Play({"a", "||0.5", "b", "||1.25"});
  // The global locale belongs to the whole process, so it is put back before the check and later
  // tests read numbers as usual.
  std::locale::global(before);
  EXPECT_EQ(request.IntervalList(), (std::vector<float>{0, 0.5f, 1.25f}));
}

// Reads the preferences file itself, not the values held in memory, so it shows what would survive
// the process. A file that can't be opened gives an empty string.
std::string SavedPreferences() {
  std::ifstream in(Engine::PlayerPrefs::FilePath());
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Ads count as muted only when the volume is near silence and the choice is saved: 0.005 unsaved
// and 0.5 saved both leave them on.
TEST(AudioControllerBase, TheMasterVolumeIsSavedAndMarksAdsMutedOnlyWhenAsked) {
  struct Case {
    const char* name;
    float volume;
    bool save;
    bool adsMuted;
  };
  // clang-format off
  const Case cases[] = {
      {"silenced for now", 0.005f, false, false},
      {"silenced and saved", 0.005f, true, true},
      {"quiet and saved", 0.5f, true, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioWorld w;
    AudioControllerBase::SetVolume(c.volume, c.save);
    // The listener takes the volume in each case; the save flag decides only about the stored
    // preference and the ads.
    EXPECT_EQ(Engine::AudioListener::Volume(), c.volume);
    EXPECT_EQ(ADS::Core::AdsInterop::muteSounds(), c.adsMuted);
    EXPECT_EQ(Engine::PlayerPrefs::HasKey(AudioControllerBase::main_volume_settings_pref), c.save);
    // On disk by the next frame: a process killed afterwards keeps the choice.
    w.Frames(1);
    EXPECT_EQ(SavedPreferences().find(AudioControllerBase::main_volume_settings_pref) != std::string::npos, c.save);
  }
}

// The preference is written before the test's first call to the facade, so the muted state can
// only come from the stored value.
TEST(AudioControllerBase, TheSavedMasterVolumeIsAppliedAtTheStart) {
  AudioWorld w;
  Engine::PlayerPrefs::SetFloat(AudioControllerBase::main_volume_settings_pref, 0.0f);
  EXPECT_TRUE(AudioControllerBase::IsMuted());
  EXPECT_TRUE(ADS::Core::AdsInterop::muteSounds());
  EXPECT_FALSE(AudioControllerBase::IsEnabledSounds());
}

TEST_F(AudioFixture, UnmutingRestoresFullVolumeAndEnabledSoundsNeedsAnUnmutedGroup) {
  AudioControllerBase::SetVolume(0.4f);
  AudioControllerBase::Mute(true);
  EXPECT_TRUE(AudioControllerBase::IsMuted());
  AudioControllerBase::Mute(false);
  // Unmuting goes to 1 and not back to the 0.4 set before: the earlier level isn't remembered.
  EXPECT_EQ(AudioControllerBase::GetVolume(), 1.0f);
  EXPECT_TRUE(AudioControllerBase::IsEnabledSounds());
  // The master volume is still 1 here, so the muted groups alone turn the answer to false.
  for (auto* group : AudioControllerBase::GetGroups()) group->Mute(true);
  EXPECT_FALSE(AudioControllerBase::IsEnabledSounds());
}

TEST_F(AudioFixture, GroupsComeFromTheSettingsInOrder) {
  std::vector<std::string> names;
  for (auto* group : AudioControllerBase::GetGroups()) names.push_back(group->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"FX", "VOICE", "MUSIC"}));
  // Asserting the size first ends the test on a short list, before the index below would read past
  // its end.
  ASSERT_EQ(AudioControllerBase::GetGroups(true).size(), 1u);
  EXPECT_EQ(AudioControllerBase::GetGroups(true)[0]->Name(), "MUSIC");
  ASSERT_EQ(AudioControllerBase::GetGroups(false).size(), 2u);
  EXPECT_EQ(AudioControllerBase::GetGroups(false)[1]->Name(), "VOICE");
  EXPECT_EQ(AudioControllerBase::GetGroup(7), nullptr);
  EXPECT_TRUE(log.Contains("Audio Groups are not initialized!"));
  EXPECT_TRUE(AudioControllerBase::Play({}).Group(7).Start() == nullptr);
}

TEST_F(AudioFixture, WhileTheScreenIsCoveredOnlyMusicPlaysAndRequestsAreRefused) {
  Clip("step", 5.0f);
  Clip("song", 5.0f);
  PlayingSound fx = AudioControllerBase::Play({"step"}).Start();
  PlayingSound music = AudioControllerBase::PlayMusic("song");
  SceneLoaderBase::SetLoadingLevel(true);
  // Invoking the signal does what a covered screen would do for its listeners, without loading a
  // scene.
  SceneLoaderBase::OnScreenObscured().Invoke();
  EXPECT_FALSE(fx.IsPlaying());
  EXPECT_TRUE(music.IsPlaying());
  // Progress reports decide until the transition ends.
  // clang-format off
  const struct { float progress; bool valid; } reports[] = {{0.3f, false}, {0.5f, false}, {0.6f, true}, {0.2f, false}};
  // clang-format on
  EXPECT_FALSE(AudioControllerBase::IsValidPlay());
  // The latest report decides, with nothing latched: 0.5 still refuses, 0.6 allows, and 0.2
  // afterwards refuses again.
  for (const auto& r : reports) {
    AudioControllerBase::OnSceneLoadProgressChange(r.progress);
    EXPECT_EQ(AudioControllerBase::IsValidPlay(), r.valid) << r.progress;
  }
  EXPECT_TRUE(AudioControllerBase::Play({"step"}).Start() == nullptr);
  // The last report was 0.2, which refuses plays; the end of loading overrides it.
  SceneLoaderBase::SetLoadingLevel(false);
  EXPECT_TRUE(AudioControllerBase::IsValidPlay());
  EXPECT_TRUE(AudioControllerBase::Play({"step"}).Start().IsPlaying());
}

TEST_F(AudioFixture, ReleaseOnChangeSceneOffKeepsSoundsThroughTheCover) {
  Clip("step", 5.0f);
  PlayingSound fx = AudioControllerBase::Play({"step"}).Start();
  AudioControllerBase::ReleaseOnChangeScene(false);
  SceneLoaderBase::OnScreenObscured().Invoke();
  EXPECT_TRUE(fx.IsPlaying());
  // The same sound survives the first cover and stops at the second, so the setting is read when
  // the cover comes, not when the sound starts.
  AudioControllerBase::ReleaseOnChangeScene(true);
  SceneLoaderBase::OnScreenObscured().Invoke();
  EXPECT_FALSE(fx.IsPlaying());
}

// This fixture brings its own world, and only one runtime may exist at a time, so AudioWorld can't
// be used and the test sets up its sound table itself.
class AudioTransitionTest : public ORBEX::Testing::SceneTransitionFixture {};

TEST_F(AudioTransitionTest, ARealTransitionStopsEffectsKeepsMusicAndAllowsPlayAfterIt) {
  auto table = std::make_shared<Testing::TestSoundTable>();
  LocalizationManager::Initialize(table, Languages::Language::None);
  table->AddSound(Engine::AudioClip::Create("loop", 500, 1, 1000), table->nonlanguage_sounds);
  // The clip lasts 500 / 1000 = 0.5 s. Looping keeps it from ending by itself, so when it stops
  // below, the transition stopped it.
  PlayingSound fx = AudioControllerBase::Play({"loop"}).Loop(true).Start();
  PlayingSound music = AudioControllerBase::PlayMusic("loop");
  ASSERT_TRUE(SceneLoaderBase::SwitchToScene("MenuB", 0.2f));
  ASSERT_TRUE(world.runtime().RunUntil([&] { return !fx.IsPlaying(); }, 2.0f));
  // Still loading at this point: the effect was stopped during the transition, not after it.
  EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_TRUE(music.IsPlaying());
  ASSERT_TRUE(world.runtime().RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }, 5.0f));
  EXPECT_TRUE(AudioControllerBase::IsValidPlay());
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_TRUE(AudioControllerBase::Play({"loop"}).Start().IsPlaying());
}

TEST_F(AudioFixture, TheHiddenMenuTogglesMusicForThisRunOnly) {
  struct Shown {
    std::string label;
    // Starts as false so that the check for true below fails if the factory never delivered the
    // toggle.
    bool on = false;
    std::function<void(bool)> changed;
  } shown;
  // The factory keeps a reference to the local variable shown, so it must be replaced before this
  // test returns.
  HiddenMenuControls::SetToggleFactory(
      [&](Engine::Transform*, const std::string& label, bool on, std::function<void(bool)> changed) {
        if (label == "Enable Music") shown = {label, on, std::move(changed)};
      });
  HiddenMenuExtensions::CallUtility([](int) { return nullptr; });
  HiddenMenuControls::SetToggleFactory({});
  ASSERT_EQ(shown.label, "Enable Music");
  EXPECT_TRUE(shown.on);
  shown.changed(false);
  EXPECT_TRUE(Group(2).IsMuted());
  // The mute reached the group without leaving a stored key, so the next run starts with music on.
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey("orbexgroupmutedMUSIC"));
  shown.changed(true);
  EXPECT_FALSE(Group(2).IsMuted());
}

TEST_F(AudioFixture, StoppingAndAskingByNameReachesEveryGroup) {
  Clip("bell", 5.0f);
  AudioControllerBase::Play({"bell"}).Start();
  AudioControllerBase::PlayVoice("bell");
  EXPECT_TRUE(AudioControllerBase::IsSoundPlaying("BELL"));
  // Counts one sound from each of the two starts. The query above uses capitals: name lookup
  // ignores case.
  EXPECT_EQ(AudioControllerBase::StopSound("bell"), 2);
  EXPECT_FALSE(AudioControllerBase::IsSoundPlaying("bell"));
}

}  // namespace
}  // namespace ORBEX::Audio
