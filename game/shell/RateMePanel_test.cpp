/*
 * Presses the panel's stars through UI automation and, after each press, checks the picture and
 * the reported window id and rate. Lit() turns the row of stars into a short string for the
 * comparison.
 */
#include "game/shell/RateMePanel.h"

#include <gtest/gtest.h>

#include "engine/ui/UIAutomation.h"
#include "game/shell/LevelPanelsFixture.h"

namespace Game::Scripts::Infrastructure::WindowTests {
namespace {

using UI::RateMePanel;

class RateMeStars : public LevelPanelsFixture {};

// Gives one character per star: '*' when only the fill is enabled, '.' when only the background
// is, and '?' when both or neither are, so a half-switched star fails the comparison.
std::string Lit(const RateMePanel& panel) {
  std::string lit;
  for (const auto& star : panel.Stars()) {
    const bool on = star->Fill()->Enabled(), off = star->Background()->Enabled();
    lit += on && !off ? '*' : !on && off ? '.' : '?';
  }
  return lit;
}

TEST_F(RateMeStars, PressingAStarLightsItAndTheOnesBeforeAndReportsTheRate) {
  RateMePanel* panel = Await(factory->CreateRateMePanel());
  ASSERT_NE(panel, nullptr);
  std::vector<std::pair<std::string, int>> reports;
  panel->OnRateCompleted().Add(Engine::Delegate<void(const std::string&, int)>(
      [&reports](const std::string& id, int rate) { reports.emplace_back(id, rate); }));
  panel->Show();
  Run(0.5f);
  ASSERT_EQ(panel->Stars().size(), 5u);
  EXPECT_EQ(Lit(*panel), ".....");
  // clang-format off
  const std::pair<int, const char*> presses[] = {{3, "***.."}, {5, "*****"}, {1, "*...."}};
  // clang-format on
  for (const auto& [star, lit] : presses) {
    // The object names count from 1, so Star3 is index 2 and rates 3. The order 3, 5, 1 raises and
    // then lowers the rate, so stars must go dark too.
    ASSERT_TRUE(Engine::UI::UIAutomation::Click("[UI]/RateMePanel(Clone)/Frame/Content/Star" + std::to_string(star)));
    Run(0.2f);
    EXPECT_EQ(Lit(*panel), lit);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back(), std::make_pair(std::string("RateMePanel"), star));
  }
  EXPECT_EQ(reports.size(), 3u);
  EXPECT_TRUE(panel->GetGameObject()->ActiveSelf()) << "the window does not close itself";
}

}  // namespace
}  // namespace Game::Scripts::Infrastructure::WindowTests
