/*
 * Checks the vibration switch, the click feedback of buttons and the settings toggles, from the
 * stored preference to the calls that reach the vibration plug-in. The Java bridge records its
 * calls, so the tests read them back by method name. The platform decides much of the behaviour
 * and is fixed when an AudioWorld is made, so cases that depend on it pass it in through On(). The
 * toggle tests build a real button and switch it as a player would, then look at both the effect
 * and the preferences.
 */
#include <functional>
#include <string>
#include <vector>

#include "audio/core/AudioFixture.h"
#include "audio/core/AudioToggle.h"
#include "audio/core/ButtonClickSound.h"
#include "audio/core/Vibration.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/sdk/JavaBridge.h"
#include "engine/sdk/JavaPlugins.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace ORBEX::Audio {
namespace {

using Engine::PlayerPrefs;
using Engine::RuntimePlatform;
using Engine::Sdk::JavaBridge;
using Engine::Sdk::kVibrationClass;
using Testing::AudioWorld;

Engine::RuntimeOptions On(RuntimePlatform platform) {
  Engine::RuntimeOptions options;
  options.application.platform = platform;
  return options;
}

// Gives the durations in call order. A call without an argument, or whose first argument is not a
// 64-bit integer, throws and so fails the test.
std::vector<std::int64_t> VibrateCalls() {
  std::vector<std::int64_t> out;
  for (const auto& call : JavaBridge::CallsTo(kVibrationClass, "Vibrate"))
    out.push_back(std::get<std::int64_t>(call.args.at(0)));
  return out;
}

TEST(Vibration, VibratesOnlyOnAndroidAndOnlyWhileSwitchedOn) {
  struct Case {
    const char* name;
    RuntimePlatform platform;
    int stored;  // -1: no preference
    std::vector<std::int64_t> calls;
  };
  // clang-format off
  const Case cases[] = {
      {"Android, never set", RuntimePlatform::Android, -1, {50}},
      {"Android, switched on", RuntimePlatform::Android, 1, {50}},
      {"Android, switched off", RuntimePlatform::Android, 0, {}},
      {"desktop", RuntimePlatform::LinuxPlayer, 1, {}},
      {"iPhone", RuntimePlatform::IPhonePlayer, 1, {}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioWorld w(On(c.platform));
    // With -1 the key stays unset, which shows that vibration is on by default. The cases off
    // Android store 1, so their silence comes from the platform and not from the switch.
    if (c.stored >= 0) PlayerPrefs::SetInt(Vibration::settings_enabled, c.stored);
    Vibration::Vibrate(50);
    EXPECT_EQ(VibrateCalls(), c.calls);
    // Elsewhere than on Android the switch is not even read.
    if (c.platform != RuntimePlatform::Android) {
      EXPECT_EQ(Vibration::State(), Vibration::code_unknown);
    }
  }
}

TEST(Vibration, SwitchingOnIsSavedAndTheNextVibrationCallsThePlugIn) {
  AudioWorld w(On(RuntimePlatform::Android));
  PlayerPrefs::SetInt(Vibration::settings_enabled, 0);
  std::vector<bool> told;
  Vibration::AddVibroEnabled([&](bool on) { told.push_back(on); });
  // This call meets the switch while it is off, so SetEnabled must also undo any state remembered
  // from it.
  Vibration::Vibrate(200);
  EXPECT_TRUE(VibrateCalls().empty());
  Vibration::SetEnabled(true, true);
  EXPECT_EQ(PlayerPrefs::GetInt(Vibration::settings_enabled), 1);
  Vibration::Vibrate(200);
  Vibration::VibratePattern({0, 100, 50});
  Vibration::Cancel();
  // The 200 appears once: the first call was dropped and the second went through. The pattern is
  // sent under a method name of its own and is not listed here.
  EXPECT_EQ(VibrateCalls(), (std::vector<std::int64_t>{200}));
  EXPECT_EQ(JavaBridge::CallsTo(kVibrationClass, "VibratePattern").size(), 1u);
  EXPECT_EQ(JavaBridge::CallsTo(kVibrationClass, "Stop").size(), 1u);
  // Listeners hear of the switch when it is set, not on each vibration.
  EXPECT_EQ(told, (std::vector<bool>{true}));
}

TEST(Vibration, AMissingPlugInTurnsVibrationOffForTheRun) {
  AudioWorld w(On(RuntimePlatform::Android));
  JavaBridge::RegisterClass(kVibrationClass, nullptr);
  // The missing class is noticed only when a vibration is tried, so this call has to come before
  // the state is read.
  Vibration::Vibrate(20);
  EXPECT_EQ(Vibration::State(), Vibration::code_invalid);
  EXPECT_FALSE(Vibration::IsEnabled());
  JavaBridge::RegisterClass(kVibrationClass, Engine::Sdk::MakeVibrationStandIn());
  // The class is back and the switch is on, yet the invalid state holds: what follows must still
  // be silent.
  Vibration::SetEnabled(true, true);
  Vibration::Vibrate(20);
  EXPECT_TRUE(VibrateCalls().empty());
  // The player's choice is saved even though it has no effect in this run.
  EXPECT_EQ(PlayerPrefs::GetInt(Vibration::settings_enabled), 1);
}

TEST(ButtonClickSound, PlaysTheClickEvenWhileTheListenerIsPausedAndVibrates) {
  AudioWorld w(On(RuntimePlatform::Android));
  w.Clip("Button - Click", 0.1f);
  // The pause comes first, so the click has to start under it and not merely outlast it.
  AudioControllerBase::Pause(true);
  ButtonClickSound::Play();
  // The click names no kind of sound and so plays in group 0, FX.
  std::vector<PlayingSound> playing = w.Group(0).GetAllPlaying();
  ASSERT_EQ(playing.size(), 1u);
  EXPECT_EQ(playing[0].Clip()->Name(), "Button - Click");
  EXPECT_TRUE(playing[0].IgnoreListenerPause());
  EXPECT_EQ(VibrateCalls(), (std::vector<std::int64_t>{20}));
  w.RunFor(0.2f);
  EXPECT_FALSE(playing[0].IsPlaying());  // the listener pause did not hold it
}

// A toggle that is on means that what it names is off.
class AudioToggleTest : public ::testing::Test {
 protected:
  // Builds the button on an inactive object and switches it on last. Awake and OnEnable read the
  // toggle's type, so running them as the component is added would hide or show the button by the
  // default type, Sounds.
  AudioToggle* MakeToggle(AudioToggle::Toggles type) {
    auto* object = Engine::GameObject::Create("Toggle");
    object->SetActive(false);
    Engine::UI::RectTransform::Ensure(object);
    toggle = object->AddComponent<Engine::UI::Toggle>();
    auto* audioToggle = object->AddComponent<AudioToggle>();
    audioToggle->SetToggleType(type);
    object->SetActive(true);
    return audioToggle;
  }
  // The button of the latest MakeToggle call, kept so that tests can press it.
  Engine::UI::Toggle* toggle = nullptr;
};

TEST_F(AudioToggleTest, EachKindShowsItsStateWithoutWritingAndSwitchesWhatItNames) {
  using T = AudioToggle::Toggles;
  struct Case {
    const char* name;
    T type;
    // The checks and the set-up are functions because they need the world that is made later,
    // inside the loop.
    std::function<void()> before;
    bool shownOn;
    std::function<bool()> offAfterSwitchingOn;
    std::function<bool()> savedAfterSwitchingOn;
  };
  const Case cases[] = {
      {"master sound", T::Sounds, [] { AudioControllerBase::SetVolume(0.4f); }, false,
       [] { return AudioControllerBase::GetVolume() == 0.0f; },
       [] { return PlayerPrefs::GetFloat(AudioControllerBase::main_volume_settings_pref, -1) == 0.0f; }},
      {"vibration", T::Vibro, [] { PlayerPrefs::SetInt(Vibration::settings_enabled, 0); }, true,
       [] { return !Vibration::IsEnabled(); }, [] { return PlayerPrefs::GetInt(Vibration::settings_enabled) == 0; }},
      {"music group", T::Music, [] {}, false, [] { return AudioControllerBase::GetGroup(2)->IsMuted(); },
       [] { return PlayerPrefs::HasKey("orbexgroupmutedMUSIC"); }},
      {"effects group", T::FX, [] { AudioControllerBase::GetGroup(0)->Mute(true); }, true,
       [] { return AudioControllerBase::GetGroup(0)->IsMuted(); },
       [] { return PlayerPrefs::HasKey("orbexgroupmutedFX"); }},
      {"voice group", T::Voice, [] {}, false, [] { return AudioControllerBase::GetGroup(1)->IsMuted(); },
       [] { return PlayerPrefs::HasKey("orbexgroupmutedVOICE"); }},
  };
  // In the order of the cases: the master sound and the vibration are saved, the three groups are
  // not.
  const bool saves[] = {true, true, false, false, false};
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioWorld w;
    c.before();
    // The vibration case stores its preference beforehand, so showing the toggle is judged against
    // this and not against a missing key.
    const bool hadVibroSetting = PlayerPrefs::HasKey(Vibration::settings_enabled);
    MakeToggle(c.type);
    EXPECT_EQ(toggle->IsOn(), c.shownOn);
    EXPECT_FALSE(PlayerPrefs::HasKey(AudioControllerBase::main_volume_settings_pref));
    EXPECT_EQ(PlayerPrefs::HasKey(Vibration::settings_enabled), hadVibroSetting);
    // Off first, so that the next line is a real change even for toggles that were shown on. For
    // the others this line changes nothing.
    toggle->SetIsOn(false);
    toggle->SetIsOn(true);
    EXPECT_TRUE(c.offAfterSwitchingOn());
    EXPECT_EQ(c.savedAfterSwitchingOn(), saves[i++]);
  }
}

TEST_F(AudioToggleTest, UnmutingTheMasterSoundGivesFullVolume) {
  AudioWorld w;
  AudioControllerBase::SetVolume(0.3f);
  // Muting sets the master volume to 0 and the 0.3 is not kept, which is why unmuting below gives
  // 1 and not 0.3.
  AudioControllerBase::Mute(true);
  MakeToggle(AudioToggle::Toggles::Sounds);
  EXPECT_TRUE(toggle->IsOn());
  toggle->SetIsOn(false);
  EXPECT_EQ(AudioControllerBase::GetVolume(), 1.0f);
}

TEST_F(AudioToggleTest, TheDeprecatedMusicToggleAndVibrationOffAndroidHideThemselves) {
  struct Case {
    const char* name;
    AudioToggle::Toggles type;
    RuntimePlatform platform;
    bool shown;
  };
  // clang-format off
  const Case cases[] = {
      {"deprecated music", AudioToggle::Toggles::MusicDeprecated, RuntimePlatform::Android, false},
      {"vibration on a desktop", AudioToggle::Toggles::Vibro, RuntimePlatform::LinuxPlayer, false},
      {"vibration on Android", AudioToggle::Toggles::Vibro, RuntimePlatform::Android, true},
      {"sound on a desktop", AudioToggle::Toggles::Sounds, RuntimePlatform::LinuxPlayer, true},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioWorld w(On(c.platform));
    AudioToggle* audioToggle = MakeToggle(c.type);
    // MakeToggle switched the object on as its last step, so an inactive object here means that
    // the toggle's own Awake switched it off.
    EXPECT_EQ(audioToggle->GetGameObject()->ActiveSelf(), c.shown);
  }
}

}  // namespace
}  // namespace ORBEX::Audio
