/*
 * Exercises the framework's core services: settings, startup hooks, log channels, deferred calls,
 * utilities and the hidden menu. Apart from the exception wrapper test, each case builds its own
 * TestWorld, writes data files into it where needed, then steps frames by hand and checks results
 * or captured log lines. Some registrations last for the whole process, so those tests keep them
 * in function statics.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "engine/core/Application.h"
#include "engine/io/DateTime.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/ScopedTimeZone.h"
#include "engine/testing/TestWorld.h"
#include "framework/core/CatchedException.h"
#include "framework/core/ConstSettings.h"
#include "framework/core/HiddenMenuExtension.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/ORBEXDebug.h"
#include "framework/core/ORBEXSettings.h"
#include "framework/core/StartupHooks.h"
#include "framework/core/Utils.h"

using namespace ORBEX;
using namespace ORBEX::Utility;
using Engine::Testing::LogCapture;
using Engine::Testing::TestWorld;

TEST(CatchedException, MessageAndStackFollowTheWrapperForm) {
  Engine::Exception inner("disk full");
  CatchedException wrapped("NextFrameCall", inner);
  EXPECT_STREQ(wrapped.what(), "NextFrameCall Exception - disk full");
  // The last four characters are a newline and three carets; the trace text before them is left
  // unchecked.
  EXPECT_EQ(wrapped.StackTrace().substr(wrapped.StackTrace().size() - 4), "\n^^^");
  // An empty prefix still leaves its separating space, and the type name follows without a
  // namespace.
  CatchedException noPrefix("", std::runtime_error("x"));
  EXPECT_STREQ(noPrefix.what(), " runtime_error - x");  // begins with a space
}

TEST(ProjectSettings, MissingResourceGivesTheDefaultsWithoutALog) {
  TestWorld world;
  LogCapture log;
  const ORBEXSettingsData& s = ORBEXSettings::settings();
  EXPECT_EQ(s.first_scene_name, "MainMenu");
  EXPECT_FLOAT_EQ(s.transition_duration, 0.5f);
  EXPECT_EQ(s.transition_method, TransitionMethod::Tween);
  EXPECT_EQ(s.available_languages,
            (std::vector<Languages::Language>{Languages::Language::English, Languages::Language::Russian}));
  EXPECT_FALSE(s.asset_bundle_storage_enabled);
  // With no settings file the gate for static start-up code is open.
  EXPECT_TRUE(AwakeStatic::enabled());
  ASSERT_EQ(s.audio_groups.size(), 3u);
  EXPECT_TRUE(s.audio_groups[2].isMusicLike);
  EXPECT_FLOAT_EQ(s.audio_groups[0].volume_multiplier, 0.8f);
  EXPECT_TRUE(log.Lines().empty());
}

TEST(ProjectSettings, TheResourceOverridesDefaultsAndClosesTheGate) {
  TestWorld world;
  world.WriteData("resources/ProjectSettings.json", R"({"type": "ORBEXSettingsData", "first_scene_name": "Lobby",
      "static_awake_initialization": false, "transition_method": "None", "minimum_ad_types": 6,
      "audio_groups": [{"isMusicLike": true, "isSoloGroup": true, "volume_multiplier": 0.5}],
      "localized_text_path": {"prefix": "Texts/", "postfix": "_t"}})");
  const ORBEXSettingsData& s = ORBEXSettings::settings();
  EXPECT_EQ(s.first_scene_name, "Lobby");
  EXPECT_EQ(s.transition_method, TransitionMethod::None);
  // 6 is 2 + 4, the Interstitial and Rewarded bits.
  EXPECT_EQ(s.minimum_ad_types, AdTypeFlags::Interstitial | AdTypeFlags::Rewarded);
  EXPECT_EQ(s.localized_text_path, PathInfo("Texts/", "_t"));
  // The list in the file replaces the three default groups instead of adding to them.
  ASSERT_EQ(s.audio_groups.size(), 1u);
  EXPECT_FALSE(AwakeStatic::enabled());
  // Done reports a closed gate by throwing, which is how a gated hook is cut short at its first
  // line.
  EXPECT_THROW(AwakeStatic::Done(), AwakeStatic::SkipAwakeStatic);
}

TEST(ProjectSettings, GlobalAssetsVersionRules) {
  TestWorld world;
  struct Row {
    std::uint32_t custom;
    std::uint32_t version;
    const char* folder;
  };
  // The largest 32-bit value gives version 1 with no folder, 0 derives the version from the app's
  // own, and 7 is used as it stands for both.
  const Row rows[] = {{4294967295u, 1, ""}, {0, 1000000, "1000000"}, {7, 7, "7"}};  // the app is version "1.0.0"
  for (const Row& row : rows) {
    ORBEXSettingsData s;
    s.custom_global_assets_version = row.custom;
    // The streamed custom value tells which row failed.
    EXPECT_EQ(s.global_assets_version(), row.version) << row.custom;
    EXPECT_EQ(s.global_assets_version_folder(), row.folder) << row.custom;
  }
  EXPECT_EQ(AudioGroupSettings::GetDefaultNameGroup(5), "Id 5");
  EXPECT_EQ(AudioGroupSettings::GetDefaultNameGroup(2), "MUSIC");
}

TEST(StartupHooks, AClosedGateEndsOnlyGatedHooks) {
  TestWorld world;
  world.WriteData("resources/ProjectSettings.json",
                  R"({"type": "ORBEXSettingsData", "static_awake_initialization": false})");
  ORBEXSettings::Init();
  // The hooks stay registered for the process: they write to a list that outlives the test.
  static std::vector<std::string> ran;
  // The list is static, so a repeated run of this test would otherwise start with old entries.
  ran.clear();
  // A function static registers the hooks once even if the test repeats. The chain uses &&, so
  // each later hook is registered only if the one before returned true.
  static const bool registered = StartupHooks::Register(StartupPhase::AfterSceneLoad, "gated",
                                                        [] {
                                                          // Throws while the gate is closed, so the push below
                                                          // is not reached.
                                                          AwakeStatic::Done();
                                                          ran.push_back("gated");
                                                        }) &&
                                 StartupHooks::Register(StartupPhase::AfterSceneLoad, "ungated",
                                                        [] { ran.push_back("ungated"); }) &&
                                 StartupHooks::Register(StartupPhase::AfterSceneLoad, "broken",
                                                        [] { throw std::runtime_error("hook broke"); });
  (void)registered;
  LogCapture log;
  StartupHooks::Run(StartupPhase::AfterSceneLoad);
  // The failing hook leaves no entry, and its exception is logged instead of escaping from Run.
  EXPECT_EQ(ran, (std::vector<std::string>{"ungated"}));
  EXPECT_TRUE(log.Contains("SkipAwakeStatic: by ORBEX Settings."));
  EXPECT_TRUE(log.Contains("hook broke"));
}

TEST(LogChannels, StatesAndDefaultsDecideWhatIsWritten) {
  TestWorld world;
  world.WriteData("resources/ProjectSettings.json", R"({"type": "ORBEXSettingsData", "audio_controller_debug": true})");
  LogCapture log;
  ORBEXDebugExtensions::Log(ORBEXDebug::SceneLoader, "hidden");    // default: scene_loader_debug off
  ORBEXDebugExtensions::Warning(ORBEXDebug::SceneLoader, "loud");  // warnings always
  ORBEXDebugExtensions::Log(ORBEXDebug::Audio, "audio on");        // default: audio_controller_debug on
  // An explicit state wins over the default that the settings file turned on.
  ORBEXDebugExtensions::SetEnabled(ORBEXDebug::Audio, false);
  ORBEXDebugExtensions::Log(ORBEXDebug::Audio, "audio off");
  ORBEXDebugExtensions::ToggleAll(true);
  ORBEXDebugExtensions::Log(ORBEXDebug::SceneLoader, "all on");
  ORBEXDebugExtensions::ToggleAll(false);  // back to the defaults, not off
  // Written although Audio was disabled earlier: going back to the defaults also drops that
  // explicit state.
  ORBEXDebugExtensions::Log(ORBEXDebug::Audio, "default again");
  ORBEXDebugExtensions::Log(ORBEXDebug::Game, "not a development build");
  std::vector<std::string> texts;
  for (const auto& line : log.Lines()) texts.push_back(line.text);
  // Four of the seven messages get through; "hidden", "audio off" and the Game line must be
  // absent, and the order must match the calls.
  EXPECT_EQ(texts, (std::vector<std::string>{"ORBEX SceneLoader \u25BA loud", "ORBEX Audio \u25BA audio on",
                                             "ORBEX SceneLoader \u25BA all on", "ORBEX Audio \u25BA default again"}));
}

TEST(NextFrameCall, ActionsRunNextFrameInOrderAndSavesAreMerged) {
  TestWorld world;
  std::vector<std::string> order;
  NextFrameCall::Add([&] {
    order.push_back("first");
    // Added while the queue is being run, so it must wait for the following frame.
    NextFrameCall::Add([&] { order.push_back("queued by first"); });
  });
  // Placed between two good actions to show that a failure does not stop the ones after it.
  NextFrameCall::Add([] { throw std::runtime_error("broken action"); });
  NextFrameCall::Add([&] { order.push_back("second"); });
  Engine::PlayerPrefs::SetInt("Coins", 3);
  NextFrameCall::SavePrefs();
  NextFrameCall::SavePrefs();
  NextFrameCall::SavePrefs();
  // This action was never queued, so Contains must answer false.
  EXPECT_TRUE(NextFrameCall::Contains(NextFrameCall::Action(&Engine::PlayerPrefs::DeleteAll)) == false);
  LogCapture log;
  // Add only queues; nothing has run before the first step.
  EXPECT_TRUE(order.empty());
  world.runtime().Step();
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(log.Contains("NextFrameCall runtime_error - broken action"));
  // Shows that the requested save happened during the step; the number of writes is not checked.
  EXPECT_TRUE(std::filesystem::exists(world.ProfileDir() / "prefs.json"));
  world.runtime().Step();
  EXPECT_EQ(order.back(), "queued by first");
  // An empty action is reported by Add itself, as the log is checked without another step.
  NextFrameCall::Add(NextFrameCall::Action{});
  EXPECT_TRUE(log.Contains("NextFrameCall Please remove call to empty Action"));
}

TEST(NextFrameCall, AWorkerThreadAddRunsOnTheMainThread) {
  TestWorld world;
  bool onMain = false;
  std::thread worker([&] { NextFrameCall::Add([&] { onMain = world.runtime().IsMainThread(); }); });
  // Joining first makes sure the action is queued before the checks that follow.
  worker.join();
  EXPECT_EQ(NextFrameCall::Instance(), nullptr);  // no agent was made off the main thread
  // Running several frames leaves open which of them picks up the worker's action.
  world.runtime().RunFrames(3);
  EXPECT_TRUE(onMain);
}

TEST(Utils, TimeStampsInPreferences) {
  TestWorld world;
  std::int64_t now = Engine::DateTime::FromParts(2026, 3, 1, 12, 0, 0, 0, Engine::DateTimeKind::Utc).Ticks();
  // The clock captures now by reference, so changing the variable moves time for the calls below.
  Engine::DateTime::SetUtcClock([&] { return now; });
  Utils::SetCurrentTimeToPref("Stamp");
  std::string text = Engine::PlayerPrefs::GetString("Stamp");
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text[0], '-');  // the local-time mark is bit 63
  // No time has passed, and the comparison is strict, so even a limit of 0 days is not met.
  EXPECT_FALSE(Utils::HasTimePassed("Stamp", 0));
  // 2^63 does not fit in a signed 64-bit integer, so it is subtracted as two halves of 2^62.
  EXPECT_EQ(std::stoll(text), now - (std::int64_t{1} << 62) - (std::int64_t{1} << 62));  // UTC ticks - 2^63
  // One tick short of a day; adding 2 below lands one tick past it.
  now += Engine::DateTime::TicksPerDay - 1;
  EXPECT_FALSE(Utils::HasTimePassed("Stamp", 1));
  now += 2;
  EXPECT_TRUE(Utils::HasTimePassed("Stamp", 1));
  // A missing stamp counts as passed unless the third argument says otherwise.
  EXPECT_TRUE(Utils::HasTimePassed("Missing", 1));
  EXPECT_FALSE(Utils::HasTimePassed("Missing", 1, false));
  Engine::PlayerPrefs::SetString("Garbage", "12ab");
  // Text that is not wholly a number is treated like a missing stamp.
  EXPECT_TRUE(Utils::HasTimePassed("Garbage", 1));
  std::string uid = Utils::GetUID();
  EXPECT_EQ(uid.size(), 36u);
  // The second call must return the same identifier, not a new one.
  EXPECT_EQ(Utils::GetUID(), uid);
}

// A stamp taken in either pass through the hour Berlin's clocks went back over (03:00 CEST
// became 02:00 CET at 01:00 UTC on 27 October 2024) keeps its moment: a day later counts as
// a day later.
TEST(Utils, TimeStampsInTheHourTheClocksGoBack) {
  ASSERT_TRUE(Engine::Testing::ScopedTimeZone::Exists("Europe/Berlin")) << "the tzdata package is missing";
  Engine::Testing::ScopedTimeZone berlin("Europe/Berlin");
  std::int64_t now = 0;  // outlives the world, whose teardown takes the clock back
  TestWorld world;
  const std::int64_t hour = 3600 * Engine::DateTime::TicksPerSecond;
  const std::int64_t change = Engine::DateTime::FromParts(2024, 10, 27, 1, 0, 0, 0, Engine::DateTimeKind::Utc).Ticks();
  // Half an hour either side of the change both read 02:30 on a Berlin clock, so local time alone
  // can't tell them apart. The other two are the start of the repeated hour, 02:00 CEST, and its
  // end, 03:00 CET.
  for (std::int64_t stamp : {change - hour / 2, change + hour / 2, change - hour, change + hour}) {
    now = stamp;
    Engine::DateTime::SetUtcClock([&] { return now; });
    Utils::SetCurrentTimeToPref("Stamp");
    std::int64_t read = 0;
    ASSERT_TRUE(Utils::TryParseTimeStamp(Engine::PlayerPrefs::GetString("Stamp"), read));
    const std::string at = Engine::DateTime(stamp, Engine::DateTimeKind::Utc).ToRoundTripString();
    EXPECT_EQ(read, stamp) << at;
    now = stamp + Engine::DateTime::TicksPerDay;
    // Exactly one day is not yet enough; the extra tick below tips it over.
    EXPECT_FALSE(Utils::HasTimePassed("Stamp", 1)) << at;
    now += 1;
    EXPECT_TRUE(Utils::HasTimePassed("Stamp", 1)) << at;
  }
}

TEST(Utils, TextAndSequenceHelpers) {
  TestWorld world;
  EXPECT_EQ(Utils::ConvertToString(std::vector<std::string>{"a", "b"}), "Length = 2\n0:\ta\n1:\tb\n");
  EXPECT_EQ(Utils::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
  // Numeric character references are removed, not decoded, in both decimal and hexadecimal form.
  EXPECT_EQ(Utils::UnencodeHtml("a&#39;b&#x27;c"), "abc");
  // Without a closing semicolon the text stays untouched.
  EXPECT_EQ(Utils::UnencodeHtml("x&#12 no end"), "x&#12 no end");
  std::vector<int> v{1, 2, 3};
  // An index outside the list, below or above, gives an unchanged copy.
  EXPECT_EQ(Utils::CopyAndRemoveAt(v, -1), v);
  EXPECT_EQ(Utils::CopyAndRemoveAt(v, 3), v);
  EXPECT_EQ(Utils::CopyAndRemoveAt(v, 1), (std::vector<int>{1, 3}));
  // When nothing matches, an index is still returned; only its range can be checked, since the
  // choice is random.
  int start = Utils::GetRandomIndex<int>(v, [](const int&) { return false; });
  EXPECT_GE(start, 0);
  EXPECT_LT(start, 3);
  EXPECT_EQ(Utils::GetRandomIndex<int>(v, [](const int& x) { return x == 2; }), 1);
  // An empty list has no valid index to return, so the call throws.
  EXPECT_THROW(Utils::GetRandomIndex<int>({}, [](const int&) { return true; }), std::invalid_argument);
  // Names match regardless of case, a number is taken as the value, and an unknown name gives the
  // supplied fallback.
  EXPECT_EQ(Utils::ToEnum<TransitionMethod>("tween"), TransitionMethod::Tween);
  EXPECT_EQ(Utils::ToEnum<TransitionMethod>("2"), TransitionMethod::None);
  EXPECT_EQ(Utils::ToEnum<TransitionMethod>("Fade", TransitionMethod::None), TransitionMethod::None);
  // A comma-separated list is combined bit by bit: 1 | 4 = 5.
  EXPECT_EQ(Utils::ToEnum<AdTypeFlags>("Small, Rewarded"), AdTypeFlags::Small | AdTypeFlags::Rewarded);
}

TEST(HiddenMenu, ExtensionsRunByPriorityAndAFailureIsReported) {
  TestWorld world;
  std::vector<std::string> toggles;
  // Records the labels in the order they are asked for, without building any controls.
  HiddenMenuControls::SetToggleFactory(
      [&](Engine::Transform*, const std::string& label, bool, std::function<void(bool)>) { toggles.push_back(label); });
  // Held in a function static so that a repeated run does not register the failing extension
  // twice.
  static const bool failing = HiddenMenuExtensions::AddUtility("Game.Tests.Broken", "Explode", 50,
                                                               [](Engine::Transform*) {
                                                                 throw std::runtime_error("no");
                                                               });
  (void)failing;
  LogCapture log;
  HiddenMenuExtensions::CallUtility([](int) { return nullptr; });
  // The factory refers to the local toggles list, so it must be cleared before the test returns.
  HiddenMenuControls::SetToggleFactory({});
  EXPECT_EQ(toggles, (std::vector<std::string>{"Debug ORBEX", "Unlock progress"}));
  // The report joins the type and method names given at registration with a dot.
  EXPECT_TRUE(log.Contains("Hidden menu attach Utility extension failed. Target: Game.Tests.Broken.Explode"));
}

TEST(ObsoletedPrefab, LogsWhyAndDeactivatesItsObjectWhenItStarts) {
  TestWorld world;
  world.WriteData("scenes/Old.json", R"({"objects": [{"name": "Crate", "components": [
      {"type": "ObsoletedPrefabComponent", "comment": "use Box instead"}]}]})");
  Engine::SceneManager::LoadSceneNow("Old");
  // Capture starts after the load, so the message found below must come from the step.
  LogCapture log;
  world.runtime().Step();
  EXPECT_TRUE(log.Contains("Game object Crate on scene Old are obsoleted: use Box instead"));
  // Find no longer returns the crate, which is how the test sees that it was deactivated.
  EXPECT_EQ(Engine::GameObject::Find("Crate"), nullptr);
}

TEST(Utils, ClipLengthOfAMissingClipIsZeroWithAnError) {
  TestWorld world;
  auto* animator = Engine::GameObject::Create("Hero")->AddComponent<Engine::Animator>();
  LogCapture log;
  // The lookup returns 0 instead of throwing, and the error names both the object and the clip.
  EXPECT_EQ(Utils::GetClipLength(*animator, "Jump"), 0.0f);
  EXPECT_TRUE(log.Contains("Animator [Hero] have no clip with name: Jump"));
}
