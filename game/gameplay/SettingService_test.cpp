/*
 * Drives the settings service inside a started game: one press opens the window, the sliders move,
 * a second press closes it. The checks before, between and after the presses show when the values
 * reach the service, the listeners and the stored progress.
 */
#include "game/gameplay/SettingService.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/ui/Slider.h"
#include "game/shell/IPlayerProgressService.h"
#include "game/shell/SettingPanel.h"
#include "game/shell/ShellTestWorld.h"

namespace Game::Scripts::Infrastructure {
namespace {

// The whole game: the settings button opens the window with the stored values; moved sliders
// are kept, saved and announced once when the window closes, and other buttons do nothing.
TEST(SettingService, TheButtonOpensTheWindowAndClosingItSavesAndAnnouncesOnce) {
  Game::Testing::ShellTestWorld game;
  game.Start();
  ASSERT_TRUE(game.RunUntilScene("MainMenu"));
  auto settings = game.Resolve<SettingService>();
  int updates = 0;
  settings->AddOnSettingUpdate(ISettingService::SettingHandler([&updates] { ++updates; }));

  // The handler is called directly with an id, so the test needs no real input; the time run
  // afterwards would let a wrongly opened window appear.
  settings->HandleButtonPressed("jump");
  game.RunSeconds(0.5f);
  EXPECT_EQ(settings->Window().Panel(), nullptr) << "other buttons are not the settings'";

  settings->HandleButtonPressed(SettingService::kToggleButton);
  // Toggle may wait for the window to be made, so the panel is looked up after some game time has
  // passed.
  game.RunSeconds(1);
  UI::SettingPanel* panel = settings->Window().Panel();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(settings->Window().IsActive());
  EXPECT_FLOAT_EQ(panel->Music()->Value(), 0.5f) << "the window shows the stored values";
  panel->Sensitivity()->SetValue(0.625f);
  panel->Music()->SetValue(0.25f);
  panel->Effect()->SetValue(0.75f);
  EXPECT_FLOAT_EQ(settings->GetMusicVolume(), 0.5f) << "the sliders are kept only at the close";

  settings->HandleButtonPressed(SettingService::kToggleButton);
  game.RunSeconds(1);
  EXPECT_FALSE(settings->Window().IsActive());
  EXPECT_FLOAT_EQ(settings->GetSensitivity(), 0.625f);
  EXPECT_FLOAT_EQ(settings->GetMusicVolume(), 0.25f);
  EXPECT_FLOAT_EQ(settings->GetEffectVolume(), 0.75f);
  EXPECT_EQ(updates, 1);
  // The slider values are exact binary fractions, so they print as these short decimals and the
  // text can be compared literally.
  EXPECT_NE(Engine::PlayerPrefs::GetString("Progress")
                .find(R"("SettingData":{"CameraSensitivity":0.625,"MusicVolume":0.25,"EffectVolume":0.75})"),
            std::string::npos)
      << Engine::PlayerPrefs::GetString("Progress");
}

}  // namespace
}  // namespace Game::Scripts::Infrastructure
