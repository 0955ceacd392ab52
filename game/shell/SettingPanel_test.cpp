/*
 * Opens the settings window made by the window factory, with recording services bound in place of
 * the game's own. One test follows the values from the service to the sliders and back on closing;
 * the other presses the menu button and looks at the requested scene. Both drive the window
 * through UI clicks and let time run between steps.
 */
#include "game/shell/SettingPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UIAutomation.h"
#include "game/shell/LevelPanelsFixture.h"

namespace Game::Scripts::Infrastructure::WindowTests {
namespace {

using UI::SettingPanel;

// Returns three different values, so sliders wired to the wrong setting show up. Writes go into
// one shared list, which keeps their order across the three setters.
class RecordingSettings final : public ISettingService {
 public:
  std::vector<std::string> writes;
  float GetSensitivity() override { return 0.2f; }
  float GetMusicVolume() override { return 0.7f; }
  float GetEffectVolume() override { return 0.9f; }
  void SetSensitivity(float v) override { writes.push_back("sensitivity " + std::to_string(v)); }
  void SetMusicVolume(float v) override { writes.push_back("music " + std::to_string(v)); }
  void SetEffectVolume(float v) override { writes.push_back("effect " + std::to_string(v)); }
  void AddOnSettingUpdate(SettingHandler) override {}
  void RemoveOnSettingUpdate(const SettingHandler&) override {}
};

class RecordingSwitches final : public ISceneLoaderService {
 public:
  std::vector<ORBEX::Scenes> switches;
  void AddOnSwitchToScene(SwitchToSceneHandler) override {}
  void RemoveOnSwitchToScene(const SwitchToSceneHandler&) override {}
  std::int32_t GetCountSwitchScene() override { return 0; }
  void SwitchToScene(ORBEX::Scenes scene) override { switches.push_back(scene); }
  void SwitchToSceneWithNet() override {}
  void RestartScene() override {}
  std::int32_t GetSessionCountSwitchScene() override { return 0; }
};

class SettingsWindow : public LevelPanelsFixture {
 public:
  // The members declared below already have their values here, since default initialisers run
  // before the constructor body.
  SettingsWindow() {
    services.Bind<ISettingService, RecordingSettings>().FromInstance(settings);
    services.Bind<ISceneLoaderService, RecordingSwitches>().FromInstance(switches);
  }
  std::shared_ptr<RecordingSettings> settings = std::make_shared<RecordingSettings>();
  std::shared_ptr<RecordingSwitches> switches = std::make_shared<RecordingSwitches>();
};

TEST_F(SettingsWindow, ShowReadsTheSettingsAndHideStoresTheSlidersInOrder) {
  SettingPanel* panel = Inject(Await(factory->CreateSettingPanel()));
  ASSERT_NE(panel, nullptr);
  panel->Show();
  Run(0.5f);
  EXPECT_FLOAT_EQ(panel->Sensitivity()->Value(), 0.2f);
  EXPECT_FLOAT_EQ(panel->Music()->Value(), 0.7f);
  EXPECT_FLOAT_EQ(panel->Effect()->Value(), 0.9f);
  EXPECT_TRUE(settings->writes.empty()) << "reading the settings writes nothing back";

  // One slider is moved and two are left alone, so the list below also shows that untouched
  // sliders are stored with the values they were given.
  panel->Music()->SetValue(0.25f);
  ASSERT_TRUE(Engine::UI::UIAutomation::Click("[UI]/SettingPanel(Clone)/Frame/Close"));
  Run(0.5f);
  // std::to_string prints six decimals, so 0.25 is recorded as "0.250000".
  EXPECT_EQ(settings->writes, (std::vector<std::string>{"sensitivity 0.200000", "music 0.250000", "effect 0.900000"}));
}

// Without a network client the menu loads at once; the flag is cleared by the switch request,
// so a later press asks again.
TEST_F(SettingsWindow, BackToTheMenuOutsideARoomLoadsTheMenuAtOnce) {
  SettingPanel* panel = Inject(Await(factory->CreateSettingPanel()));
  ASSERT_NE(panel, nullptr);
  panel->Show();
  Run(0.5f);
  ASSERT_TRUE(Engine::UI::UIAutomation::Click("[UI]/SettingPanel(Clone)/Frame/Content/BackToMenu"));
  Run(0.2f);
  // The whole list is compared, so a second request from the same press would fail too.
  EXPECT_EQ(switches->switches, std::vector<ORBEX::Scenes>{ORBEX::Scenes::MainMenu});
  EXPECT_FALSE(panel->BackToMainButton()->IsLeavingRoom());
}

}  // namespace
}  // namespace Game::Scripts::Infrastructure::WindowTests
