#include "game/shell/DiePanel.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/shell/LevelPanelsFixture.h"

namespace Game::Scripts::Infrastructure::WindowTests {
namespace {

using UI::DiePanel;

class DiePanelTimeline : public LevelPanelsFixture {
 public:
  DiePanel* Open() {
    DiePanel* panel = Await(factory->CreateDiePanel());
    if (panel) panel->Show();
    return panel;
  }
  static std::string Counter(DiePanel* panel) { return panel->CounterText()->GetText(); }
};

// The digits change at whole seconds of game time: twice as far apart at half speed, half as
// far at double speed.
TEST_F(DiePanelTimeline, TheCountdownStepsEachSecondOfGameTime) {
  struct Row {
    float timeScale;
    float at;  // real seconds after the show
    const char* text;
  };
  // clang-format off
  const Row rows[] = {
      {1.0f, 0.1f, "Respawn in: 3"}, {1.0f, 1.1f, "Respawn in: 2"}, {1.0f, 2.1f, "Respawn in: 1"},
      {0.5f, 1.9f, "Respawn in: 3"}, {0.5f, 2.1f, "Respawn in: 2"}, {2.0f, 0.6f, "Respawn in: 2"},
      {2.0f, 1.1f, "Respawn in: 1"},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.timeScale) + " at " + std::to_string(row.at));
    Engine::Time::SetTimeScale(row.timeScale);
    DiePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Run(row.at);
    EXPECT_EQ(Counter(panel), row.text);
    panel->Hide();
    Run(0.5f);
  }
}

TEST_F(DiePanelTimeline, TheBannerGrowsFromNothingWithAnOvershootToItsWidth) {
  DiePanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_FLOAT_EQ(panel->Content()->SizeDelta().x, 0) << "the banner starts closed";
  float widest = 0;
  for (int frame = 0; frame < 30; ++frame) {
    Run(1.0f / 60);
    widest = std::max(widest, panel->Content()->SizeDelta().x);
  }
  EXPECT_GT(widest, panel->targetWidth) << "out-back overshoots";
  EXPECT_FLOAT_EQ(panel->Content()->SizeDelta().x, panel->targetWidth);
}

// The width takes 0.4 s of game time, then the window waits 3 s of unscaled time and fades out:
// the game standing still after the banner has grown does not keep the window up.
TEST_F(DiePanelTimeline, TheWindowHidesThreeUnscaledSecondsAfterTheBannerHasGrown) {
  DiePanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  Run(0.5f);
  Engine::Time::SetTimeScale(0);
  Run(2.8f);
  EXPECT_TRUE(panel->GetGameObject()->ActiveSelf()) << "3.3 s after the show";
  Run(0.6f);
  EXPECT_FALSE(panel->GetGameObject()->ActiveSelf()) << "hidden and faded out";
}

TEST_F(DiePanelTimeline, AHideStopsTheCountdownAndTheTimedHide) {
  DiePanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  Run(0.2f);
  panel->Hide();
  Run(0.5f);
  panel->Show();  // shown again right away: the first show's hide must not close it
  Run(3.2f);
  EXPECT_TRUE(panel->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Counter(panel), "Respawn in: 1");
}

}  // namespace
}  // namespace Game::Scripts::Infrastructure::WindowTests
