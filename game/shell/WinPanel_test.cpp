/*
 * Checks the reward window through the currency counters and the preference store: which amounts
 * are shown and paid, what the countdown displays, and what a restart finds after a kill during
 * the payment. Arrive makes and opens a fresh window for each visit. The payment checks compare
 * with counts taken at the start of the test, so no particular opening balance is needed.
 */
#include "game/shell/WinPanel.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/ui/UIAutomation.h"
#include "game/shell/Currency/ResourceSystem.h"
#include "game/shell/LevelPanelsFixture.h"
#include "game/shell/PreferenceKill.h"

namespace Game::Scripts::Infrastructure::WindowTests {
namespace {

using Engine::PlayerPrefs;
using Game::Testing::PreferenceKill;
using GameResources::ResourceSystem;
using GameResources::ResourceType;
using UI::WinPanel;

int Coins() { return ResourceSystem::GetResource(ResourceType::Coins)->Count(); }
int Diamonds() { return ResourceSystem::GetResource(ResourceType::Diamonds)->Count(); }

class WinRewards : public LevelPanelsFixture {
 public:
  // A new window at each arrival, as the win point makes them; shown and started.
  WinPanel* Arrive() {
    WinPanel* panel = Inject(Await(factory->CreateWinPanel()));
    if (!panel) return nullptr;
    panel->Show();
    // Half a second of run time lets the window start, so its texts are set before a test reads
    // them.
    Run(0.5f);
    return panel;
  }
  static std::pair<std::string, std::string> Texts(WinPanel* panel) {
    return {panel->CoinText()->GetText(), panel->DiamondText()->GetText()};
  }
};

// The shipped amounts: 500 coins and 10 diamonds the first time, 100 and 1 after.
TEST_F(WinRewards, TheFirstArrivalPaysTheFirstTimeRewardAndLaterOnesTheRegular) {
  const int coins = Coins(), diamonds = Diamonds();
  WinPanel* first = Arrive();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Texts(first), std::make_pair(std::string("+500"), std::string("+10")));
  // This press goes through the UI by the button's path, so it also covers the wiring of the
  // click; the second window below is pressed by a direct call.
  ASSERT_TRUE(Engine::UI::UIAutomation::Click("[UI]/WinPanel(Clone)/Frame/Content/Play"));
  Run(0.2f);
  EXPECT_EQ(Coins(), coins + 500);
  EXPECT_EQ(Diamonds(), diamonds + 10);
  EXPECT_TRUE(PlayerPrefs::HasKey(WinPanel::FirstTimeRechedTop));
  EXPECT_FALSE(first->PlayButton()->GetGameObject()->ActiveSelf()) << "the button goes once pressed";

  WinPanel* second = Arrive();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(Texts(second), std::make_pair(std::string("+100"), std::string("+1")));
  second->OnPlayButton();
  // Totals over both arrivals: 500 + 100 coins and 10 + 1 diamonds.
  EXPECT_EQ(Coins(), coins + 600);
  EXPECT_EQ(Diamonds(), diamonds + 11);
}

TEST_F(WinRewards, OfTwoWindowsOpenedTogetherOnlyTheFirstPressedPaysTheFirstTimeReward) {
  const int coins = Coins();
  WinPanel* a = Arrive();
  WinPanel* b = Arrive();
  ASSERT_TRUE(a && b);
  EXPECT_EQ(Texts(a).first, "+500");
  EXPECT_EQ(Texts(b).first, "+500") << "both opened before either was pressed";
  // The window opened last is pressed first. The order of the presses decides, so b pays 500 and a
  // pays 100.
  b->OnPlayButton();
  a->OnPlayButton();
  EXPECT_EQ(Coins(), coins + 500 + 100);
}

TEST_F(WinRewards, AfterTheCountdownTheWindowHidesAndTheCharacterStartsAgainAtTheSpawnPoint) {
  WinPanel* panel = Arrive();
  ASSERT_NE(panel, nullptr);
  panel->OnPlayButton();
  // clang-format off
  const std::pair<float, const char*> steps[] = {{0.1f, "Respawn in: 3"}, {1.0f, "Respawn in: 2"}, {1.0f, "Respawn in: 1"}};
  // clang-format on
  for (const auto& [after, text] : steps) {
    // The waits add up to 0.1 s, 1.1 s and 2.1 s after the press, each a tenth of a second past a
    // change of the text.
    Run(after);
    EXPECT_EQ(panel->CounterText()->GetText(), text);
  }
  EXPECT_TRUE(characters->respawns.empty());
  // Brings the clock to 3.6 s. The countdown ends at about 3 s, and the rest lets the fade out
  // finish so that the object is inactive.
  Run(1.5f);
  ASSERT_EQ(characters->respawns.size(), 1u);
  EXPECT_EQ(characters->respawns[0], panel->spawnPoint);
  EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
}

// A kill right after any flushed write of the payment: the next run must find the first-time
// reward marked as paid whenever the coins it paid are on disk, or it pays them again.
TEST_F(WinRewards, AKillBetweenThePaymentsWritesNeverLetsTheFirstTimeRewardBePaidAgain) {
  const int coins = Coins();
  // Each count change adds a snapshot of the stored preferences as they are at that moment, so one
  // payment leaves two: one from the coins and one from the diamonds.
  std::vector<std::string> disks;
  for (ResourceType type : {ResourceType::Coins, ResourceType::Diamonds})
    ResourceSystem::GetResource(type)->OnCountUpdate().Add(
        Engine::Delegate<void(int, int)>([&disks](int, int) { disks.push_back(PreferenceKill::Disk()); }));
  WinPanel* panel = Arrive();
  ASSERT_NE(panel, nullptr);
  panel->CollectReward();
  ASSERT_EQ(disks.size(), 2u);
  for (const std::string& disk : disks) {
    // Each snapshot gets a restart of its own. The coins must be in both, since they are added
    // before the diamonds.
    PreferenceKill::RestartFrom(disk);
    const bool coinsPaid = PlayerPrefs::GetInt("ResourceCount-Coins") == coins + 500;
    EXPECT_TRUE(coinsPaid);
    EXPECT_TRUE(PlayerPrefs::HasKey(WinPanel::FirstTimeRechedTop)) << "paid coins on disk without the flag";
  }
}

}  // namespace
}  // namespace Game::Scripts::Infrastructure::WindowTests
