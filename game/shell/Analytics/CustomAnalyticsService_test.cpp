#include "game/shell/Analytics/CustomAnalyticsService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "framework/core/AnalyticsManager.h"
#include "game/shell/Analytics/CustomAnalyticsSaveBuffer.h"
#include "game/shell/Analytics/CustomAnalyticsSpendTimer.h"
#include "game/shell/SendAnalyticsService.h"

namespace CustomAnalytics {
namespace {

using Engine::PlayerPrefs;
using Fields = ORBEX::AnalyticsManager::Fields;

struct Sent {
  std::string name;
  std::string fields;  // the fields' text, "key:value;key:value"
  bool operator==(const Sent&) const = default;
};

void PrintTo(const Sent& sent, std::ostream* out) { *out << sent.name << " {" << sent.fields << "}"; }

Engine::RuntimeOptions Options(float frameDelta, Engine::RuntimePlatform platform = Engine::RuntimePlatform::Android,
                               bool developmentBuild = false) {
  Engine::RuntimeOptions options;
  options.frameDelta = frameDelta;
  options.application.platform = platform;
  options.application.developmentBuild = developmentBuild;
  return options;
}

// A runtime that records what reaches the analytics hub's sinks, with two scenes of the build.
class GameAnalytics : public ::testing::Test {
 protected:
  explicit GameAnalytics(Engine::RuntimeOptions options = Options(0.25f)) : world(options) {
    ORBEX::AnalyticsManager::OnLogEvent() += [this](const std::string& name, const Fields& fields) {
      if (name != "LogScreen") sent.push_back({name, ORBEX::AnalyticsManager::ConvertFieldsToString(fields)});
    };
    world.WriteData("scenes/GameSceneRozudKrelo.json", R"({"objects": []})");
    world.WriteData("scenes/MainMenu.json", R"({"objects": []})");
    world.WriteData("scenes/Sandbox.json", R"({"objects": []})");
  }
  void Enter(const std::string& scene) { ASSERT_NE(Engine::SceneManager::LoadSceneNow(scene), nullptr); }
  std::vector<Sent> TakeSent() { return std::exchange(sent, {}); }

  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  std::vector<Sent> sent;
};

}  // namespace

// The map panel's event goes once per installation; erasing the store lets it go again.
TEST_F(GameAnalytics, OpenSelectMapPanelIsSentOncePerInstallation) {
  CustomAnalyticsService::SendOpenSelectMapPanel();
  CustomAnalyticsService::SendOpenSelectMapPanel();
  EXPECT_EQ(TakeSent(), (std::vector<Sent>{{"OpenSelectMapPanel", ""}}));
  EXPECT_TRUE(PlayerPrefs::HasKey("OpenSelectMapPanel"));
  PlayerPrefs::DeleteAll();
  CustomAnalyticsService::SendOpenSelectMapPanel();
  EXPECT_EQ(TakeSent(), (std::vector<Sent>{{"OpenSelectMapPanel", ""}}));
}

// A checkpoint is reported once per scene and checkpoint, with the scene's name first in its
// fields and in its marker; a scene outside the build reports as None.
TEST_F(GameAnalytics, ActivateCheckPointIsSentOncePerSceneAndCheckpoint) {
  Enter("GameSceneRozudKrelo");
  CustomAnalyticsService::SendActivateCheckPointMap(4);
  CustomAnalyticsService::SendActivateCheckPointMap(4);
  CustomAnalyticsService::SendActivateCheckPointMap(5);
  Enter("MainMenu");
  CustomAnalyticsService::SendActivateCheckPointMap(4);
  Enter("Sandbox");
  CustomAnalyticsService::SendActivateCheckPointMap(4);
  CustomAnalyticsService::SendActivateCheckPointMap(4);
  // clang-format off
  EXPECT_EQ(TakeSent(), (std::vector<Sent>{
      {"ActivateCheckPoint", "scene_name:GameSceneRozudKrelo;checkpoint_id:4"},
      {"ActivateCheckPoint", "scene_name:GameSceneRozudKrelo;checkpoint_id:5"},
      {"ActivateCheckPoint", "scene_name:MainMenu;checkpoint_id:4"},
      {"ActivateCheckPoint", "scene_name:None;checkpoint_id:4"},
  }));
  // clang-format on
  EXPECT_TRUE(PlayerPrefs::HasKey("ActivateCheckPoint_scene_name:GameSceneRozudKrelo;checkpoint_id:4"));
  EXPECT_FALSE(PlayerPrefs::HasKey("ActivateCheckPoint_checkpoint_id:4;scene_name:GameSceneRozudKrelo"));
}

// A finished map is reported with its scene as the value, once per scene; the player's choice
// after a death goes every time.
TEST_F(GameAnalytics, CompleteMapOncePerSceneAndCharacterDeathEveryTime) {
  Enter("GameSceneRozudKrelo");
  CustomAnalyticsService::SendCompleteMap();
  CustomAnalyticsService::SendCompleteMap();
  CustomAnalyticsService::SendCharacterDeathAndSkip();
  CustomAnalyticsService::SendCharacterDeathAndSkip();
  CustomAnalyticsService::SendCharacterDeathAndResume();
  Enter("MainMenu");
  CustomAnalyticsService::SendCompleteMap();
  // clang-format off
  EXPECT_EQ(TakeSent(), (std::vector<Sent>{
      {"CompleteMap", "message:GameSceneRozudKrelo"},
      {"CharacterDeath", "continue_type:Skip"},
      {"CharacterDeath", "continue_type:Skip"},
      {"CharacterDeath", "continue_type:Resume"},
      {"CompleteMap", "message:MainMenu"},
  }));
  // clang-format on
  EXPECT_TRUE(PlayerPrefs::HasKey("CompleteMap_GameSceneRozudKrelo"));
}

// The markers are written for the store's next save, never flushed on their own.
TEST_F(GameAnalytics, MarkersWaitForTheNextSaveOfTheStore) {
  ASSERT_TRUE(PlayerPrefs::Save());
  CustomAnalyticsService::SendOpenSelectMapPanel();
  CustomAnalyticsService::SetFirstApplicationLaunch(true);
  EXPECT_TRUE(PlayerPrefs::HasUnsavedChanges());
  PlayerPrefs::Reload();
  EXPECT_FALSE(PlayerPrefs::HasKey("OpenSelectMapPanel"));
  EXPECT_FALSE(CustomAnalyticsService::IsNewPlayer());
}

// Started 90 s after launch (quarter-second frames), a new player's milestones of 30 s and 1 min go on
// two frames in a row, 3 min at 180 s and 5 min at 300 s; then the timer removes itself.
TEST_F(GameAnalytics, TheSpendTimerCatchesUpOneMilestoneAFrameThenKeepsTime) {
  CustomAnalyticsService::SetFirstApplicationLaunch(true);
  EXPECT_TRUE(CustomAnalyticsService::IsFirstApplicationLaunch());
  EXPECT_TRUE(CustomAnalyticsService::IsNewPlayer());
  world.runtime().RunFrames(360);
  EXPECT_EQ(CustomAnalyticsService::LaunchedTimeSecond(), 90);
  CustomAnalyticsService::InitializeSpendTimer();
  auto* timer = world.runtime().FindObjectOfType<CustomAnalyticsSpendTimer>();
  ASSERT_NE(timer, nullptr);
  Enter("MainMenu");  // the timer's object outlives scene loads

  world.runtime().RunFrames(1);
  EXPECT_EQ(TakeSent(), (std::vector<Sent>{{"Timespend_30_sec", ""}}));
  world.runtime().RunFrames(1);
  EXPECT_EQ(TakeSent(), (std::vector<Sent>{{"Timespend_1_min", ""}}));
  world.runtime().RunFrames(357);  // 179.75 s
  EXPECT_TRUE(TakeSent().empty());
  world.runtime().RunFrames(1);
  EXPECT_EQ(TakeSent(), (std::vector<Sent>{{"Timespend_3_min", ""}}));
  world.runtime().RunFrames(479);  // 299.75 s
  EXPECT_TRUE(TakeSent().empty());
  world.runtime().RunFrames(1);
  EXPECT_EQ(TakeSent(), (std::vector<Sent>{{"Timespend_5_min", ""}}));
  EXPECT_EQ(world.runtime().FindObjectOfType<CustomAnalyticsSpendTimer>(), nullptr);
  EXPECT_NE(Engine::GameObject::Find(CustomAnalyticsSpendTimer::ObjectName), nullptr);
  for (const char* marker : {"Timespend_30_sec", "Timespend_1_min", "Timespend_3_min", "Timespend_5_min"})
    EXPECT_TRUE(PlayerPrefs::HasKey(marker)) << marker;
}

// No timer for a player never marked new, nor once the last milestone is sent; a milestone
// already sent (an earlier run) is skipped while the later ones still go.
TEST_F(GameAnalytics, TheSpendTimerRunsOnlyForANewPlayerWithMilestonesLeft) {
  CustomAnalyticsService::SetFirstApplicationLaunch(false);
  CustomAnalyticsService::InitializeSpendTimer();
  EXPECT_EQ(world.runtime().FindObjectOfType<CustomAnalyticsSpendTimer>(), nullptr);
  EXPECT_FALSE(PlayerPrefs::HasKey("newPlayer"));

  CustomAnalyticsSaveBuffer::SaveAsNewPlayer();
  CustomAnalyticsSaveBuffer::SaveSendEvent(AnalyticTimeSpendEvent::Timespend_5_min);
  CustomAnalyticsService::InitializeSpendTimer();
  EXPECT_EQ(world.runtime().FindObjectOfType<CustomAnalyticsSpendTimer>(), nullptr);

  PlayerPrefs::DeleteKey("Timespend_5_min");
  CustomAnalyticsSaveBuffer::SaveSendEvent(AnalyticTimeSpendEvent::Timespend_30_sec);
  CustomAnalyticsService::InitializeSpendTimer();
  CustomAnalyticsService::InitializeSpendTimer();  // one walk, not two
  EXPECT_EQ(world.runtime().FindObjectsOfType<CustomAnalyticsSpendTimer>().size(), 1u);
  world.runtime().RunFrames(242);  // 60.5 s
  EXPECT_EQ(TakeSent(), (std::vector<Sent>{{"Timespend_1_min", ""}}));
}

namespace {
struct SenderCase {
  const char* name;
  Engine::RuntimePlatform platform;
  bool developmentBuild;
  bool reachesSinks;
};
class WindowAnalytics : public ::testing::TestWithParam<SenderCase> {};
}  // namespace

// A window's "Open_panel" goes through the hub's rules: only on phones and never from a
// development build; the log line is written in every build. It used to reach the sinks on
// every platform.
TEST_P(WindowAnalytics, OpenPanelReachesTheSinksOnlyFromAReleaseOnAPhone) {
  const SenderCase& c = GetParam();
  Engine::Testing::TestWorld world(Options(1.0f / 60, c.platform, c.developmentBuild));
  Engine::Testing::LogCapture log;
  std::vector<std::string> names;
  ORBEX::AnalyticsManager::OnLogEvent() += [&](const std::string& name, const Fields&) { names.push_back(name); };
  Game::Scripts::Infrastructure::SendAnalyticsService service;
  service.Send("Open_panel", Fields{{"panel_name", "WinPanel"}});
  EXPECT_EQ(names, c.reachesSinks ? std::vector<std::string>{"Open_panel"} : std::vector<std::string>{});
  EXPECT_TRUE(log.Contains(R"([Editor] SendCustomAnalytics: Open_panel {"panel_name":"WinPanel"})"));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Platforms, WindowAnalytics, ::testing::Values(
    SenderCase{"AndroidRelease", Engine::RuntimePlatform::Android, false, true},
    SenderCase{"IPhoneRelease", Engine::RuntimePlatform::IPhonePlayer, false, true},
    SenderCase{"AndroidDevelopment", Engine::RuntimePlatform::Android, true, false},
    SenderCase{"LinuxRelease", Engine::RuntimePlatform::LinuxPlayer, false, false},
    SenderCase{"WindowsRelease", Engine::RuntimePlatform::WindowsPlayer, false, false}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace CustomAnalytics
