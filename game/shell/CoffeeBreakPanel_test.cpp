#include "game/shell/CoffeeBreakPanel.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/shell/LevelPanelsFixture.h"

namespace Game::Scripts::Infrastructure::WindowTests {
namespace {

using UI::CoffeeBreakPanel;

class CoffeeBreakTimeline : public LevelPanelsFixture {
 public:
  CoffeeBreakPanel* Open() {
    CoffeeBreakPanel* panel = Await(factory->CreateCoffeeBreakPanel());
    if (!panel) return nullptr;
    panel->OnTimerCompleted().Add(Engine::Delegate<void()>([this] { ++completed; }));
    Engine::Time::SetTimeScale(0);  // the ad break stops the game
    panel->Show();
    return panel;
  }
  int completed = 0;
};

// The intro takes 0.8 s (0.4 s opening, 0.2 s text fade, 0.2 s pause); then "3", "2", "1" at
// 1 s steps and the end 1 s after "1", all while the game's time scale is 0.
TEST_F(CoffeeBreakTimeline, TheCountdownRunsAtTimeScaleZeroAndEndsThreeSecondsAfterThree) {
  CoffeeBreakPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  // clang-format off
  const std::tuple<float, const char*, int> steps[] = {
      {0.9f, "3", 0}, {1.0f, "2", 0}, {1.0f, "1", 0}, {0.8f, "1", 0}, {0.3f, "1", 1}, {2.0f, "1", 1}};
  // clang-format on
  for (const auto& [after, text, raised] : steps) {
    Run(after);
    EXPECT_EQ(panel->CounterText()->GetText(), text);
    EXPECT_EQ(completed, raised);
  }
  EXPECT_FLOAT_EQ(panel->AdsText()->GetColor().a, 1) << "the ad text faded in";
}

TEST_F(CoffeeBreakTimeline, DisablingTheWindowFirstSuppressesTheEnd) {
  CoffeeBreakPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  Run(2.0f);
  panel->GetGameObject()->SetActive(false);
  Run(5.0f);
  EXPECT_EQ(completed, 0);
}

TEST_F(CoffeeBreakTimeline, ShowingAgainStartsOverAndEndsOnce) {
  CoffeeBreakPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  Run(2.0f);
  panel->Show();
  Run(3.7f);
  EXPECT_EQ(completed, 0) << "the first run was stopped by the second show";
  Run(0.3f);
  EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace Game::Scripts::Infrastructure::WindowTests
