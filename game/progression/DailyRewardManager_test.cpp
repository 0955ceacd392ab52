/*
 * Runs the calendar in a small menu scene against a clock the tests move by hand. Each test sets
 * the stored preferences, loads the menu and then checks which day is claimable, what was paid and
 * whether the panel is open. Loading the menu again within a test imitates returning to it in the
 * same run, so the manager's static show flags carry over between those loads. The cases cover the
 * full cycle, clock changes, the first opening, the show rule and a kill during a claim.
 */
#include "game/progression/DailyRewardManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/DateTime.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "game/shell/Currency/ResourceSystem.h"
#include "game/shell/PreferenceKill.h"

using namespace std::chrono_literals;
using Engine::DateTime;
using Engine::PlayerPrefs;
using Game::Scripts::Menu::DailyReward::DailyRewardManager;
using Game::Scripts::Menu::DailyReward::DailyRewardPanel;
using Game::Testing::PreferenceKill;
using GameResources::ResourceSystem;
using GameResources::ResourceType;

namespace {

// One day of a three-day calendar in a menu scene, as the menu's template has it.
std::string Day(int n) {
  // Scene references are full paths from the root object, so each day needs its own prefix, such
  // as Daily/Panel/D2 for day 2. The light, animation and particles are left out, which
  // DailyRewardItem allows.
  const std::string path = "Daily/Panel/D" + std::to_string(n);
  return R"({"name": "D)" + std::to_string(n) + R"(", "components": [{"type": "DailyRewardItem", "dayText": ")" + path +
         R"(/Day", "dayTextKey": "daily_day", "rewardResourcesCountText": ")" + path + R"(/Count", "lockObject": ")" +
         path + R"(/Lock", "applyObject": ")" + path + R"(/Claimed"}], "children": [
           {"name": "Day", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
           {"name": "Count", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
           {"name": "Lock"}, {"name": "Claimed", "active": false}]})";
}

// The three days pay 100 coins, 150 coins and 7 diamonds, so a payout from the wrong day shows up
// as a wrong amount or currency.
struct DailyCalendar : ::testing::Test {
  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  std::int64_t now = DateTime::FromParts(2026, 12, 27, 7, 0, 0, 0, Engine::DateTimeKind::Utc).Ticks();

  DailyCalendar() {
    // The clock reads the fixture's own counter, so time for the countdown passes only through
    // Move, however many frames are run.
    DateTime::SetUtcClock([this] { return now; });
    world.WriteData("resources/Days/D1.json",
                    R"({"type": "DailyRewardItemDataSO", "resourceType": "Coins", "resourceCount": 100})");
    world.WriteData("resources/Days/D2.json",
                    R"({"type": "DailyRewardItemDataSO", "resourceType": "Coins", "resourceCount": 150})");
    world.WriteData("resources/Days/D3.json",
                    R"({"type": "DailyRewardItemDataSO", "resourceType": "Diamonds", "resourceCount": 7})");
    // The panel starts inactive, so finding it active means that the manager or the test opened
    // it.
    world.WriteData("scenes/Menu.json", R"({"objects": [
      {"name": "Daily", "components": [{"type": "DailyRewardManager", "dailyRewardPanel": "Daily/Panel"}], "children": [
        {"name": "Panel", "active": false, "components": [{"type": "DailyRewardPanel",
           "dailyRewardItems": ["Daily/Panel/D1", "Daily/Panel/D2", "Daily/Panel/D3"],
           "dailyRewardItemDatas": ["Days/D1", "Days/D2", "Days/D3"], "nextRewardTimeText": "Daily/Panel/Next/Text",
           "nextRewardTimeTextKey": "daily_next_in", "nextRewardTimeObject": "Daily/Panel/Next",
           "getRewardButton": "Daily/Panel/Claim"}], "children": [)" +
                                            Day(1) + "," + Day(2) + "," + Day(3) + R"(,
          {"name": "Next", "active": false, "children": [{"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
          {"name": "Claim", "active": false, "components": [{"type": "RectTransform"}, {"type": "Button"}]}]}]}]})");
  }
  // The counter is in DateTime ticks, so seconds are scaled up; a negative duration sets the clock
  // back.
  void Move(std::chrono::seconds by) { now += by.count() * DateTime::TicksPerSecond; }
  DailyRewardManager* OpenMenu() {
    EXPECT_TRUE(Engine::SceneManager::LoadScene("Menu"));
    // One step after loading lets the new menu's startup callbacks run before a test looks at it.
    world.runtime().Step();
    return Engine::GameObject::Find("Daily")->GetComponent<DailyRewardManager>();
  }
  // Returns the first claimable day counted from 1, or 0 when none is, while the panel's items are
  // indexed from 0.
  static int Claimable(DailyRewardPanel* panel) {
    for (int i = 0; i < panel->ItemCount(); ++i)
      if (panel->Item(i)->CanGet()) return i + 1;
    return 0;
  }
  static int Amount(ResourceType type) { return ResourceSystem::GetResource(type)->Count(); }
  bool Shown(DailyRewardManager* manager) const { return manager->Panel()->GetGameObject()->ActiveSelf(); }
};

// Claim a day, let a day pass, and again, through the last day and round to day 1.
TEST_F(DailyCalendar, EachDayPaysOnceAfterTheLastCountdownAndTheCalendarWrapsAfterItsLastDay) {
  // With the marker stored and no claim count, Awake runs Init directly and day 1 is claimable at
  // once.
  PlayerPrefs::SetInt(DailyRewardManager::FirstTimeOpened, 1);
  DailyRewardPanel* panel = OpenMenu()->Panel();
  panel->GetGameObject()->SetActive(true);  // open, as the player has it (its countdown text shows)
  // clang-format off
  struct Row { int day; ResourceType currency; int amount; int storedAfter; };
  // The last column is the stored count right after the claim. It is 3 after the last day, since
  // the wrap waits for the countdown; it then drops to 0, and the fourth claim makes it 1.
  const Row rows[] = {
      {1, ResourceType::Coins,    100, 1},
      {2, ResourceType::Coins,    150, 2},
      {3, ResourceType::Diamonds, 7,   3},
      {1, ResourceType::Coins,    100, 1},   // the next cycle
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE("day " + std::to_string(row.day));
    ASSERT_EQ(Claimable(panel), row.day);
    EXPECT_TRUE(panel->GetRewardButton()->GetGameObject()->ActiveSelf());
    const int before = Amount(row.currency);
    panel->GetCurrentDailyReward();
    panel->GetCurrentDailyReward();  // the button is gone: a second claim pays nothing
    EXPECT_EQ(Amount(row.currency), before + row.amount);
    EXPECT_EQ(PlayerPrefs::GetInt(DailyRewardManager::LastGetRewardPrefsKey), row.storedAfter);
    EXPECT_TRUE(panel->Item(row.day - 1)->Getted());
    EXPECT_FALSE(panel->GetRewardButton()->GetGameObject()->ActiveSelf());
    Move(1s);
    world.runtime().Step();
    EXPECT_EQ(panel->NextRewardTimeText()->GetText(), "Next reward in: 23:59:59");
    EXPECT_EQ(Claimable(panel), 0);
    // Together with the second already passed this makes 23:59:59, the last moment at which
    // nothing may be claimable. The one-second move below completes the 24 hours.
    Move(23h + 59min + 58s);
    world.runtime().Step();
    EXPECT_EQ(Claimable(panel), 0) << "a second before the day has passed";
    Move(1s);
    world.runtime().Step();
  }
  // Day 1 was claimed again in the fourth row, so only days 2 and 3 can show that the wrap cleared
  // the old marks.
  EXPECT_FALSE(panel->Item(1)->Getted()) << "the new cycle starts with every day locked";
  EXPECT_FALSE(panel->Item(2)->Getted());
}

TEST_F(DailyCalendar, TheCountdownRunsOnWhileTheMenuIsClosedAndLengthensWhenTheClockGoesBack) {
  PlayerPrefs::SetInt(DailyRewardManager::FirstTimeOpened, 1);
  OpenMenu()->Panel()->GetCurrentDailyReward();
  Move(10h);
  DailyRewardManager* manager = OpenMenu();
  EXPECT_EQ(Claimable(manager->Panel()), 0);
  // 24 hours less the 10 that passed leaves 14, which also shows that reopening the menu does not
  // restart the countdown.
  EXPECT_NEAR(manager->Timer()->GetRemainingTime(), 14 * 3600, 1);
  // Ten hours forward and 34 back put the clock 24 hours before the claim, so the remaining time
  // is 24 + 24 = 48 hours.
  Move(-34h);
  EXPECT_NEAR(manager->Timer()->GetRemainingTime(), 48 * 3600, 1) << "a clock set back a day after the claim";
}

TEST_F(DailyCalendar, TheCalendarOpensAfterTheFirstNameAndNeverBefore) {
  // Two claimed days are stored but the first-opening marker is not, so the manager must wait for
  // a name in spite of the count.
  PlayerPrefs::SetInt(DailyRewardManager::LastGetRewardPrefsKey, 2);
  DailyRewardManager* manager = OpenMenu();
  // A full second is well beyond the 0.2 second opening delay, so a calendar that opened without a
  // name would be caught.
  world.runtime().RunFor(1);
  EXPECT_FALSE(Shown(manager)) << "without a first name the calendar stays closed";
  // Called directly in place of the name service's event.
  manager->FirstOpenPanel("Ann");
  EXPECT_EQ(PlayerPrefs::GetInt(DailyRewardManager::FirstTimeOpened), 1);
  // 0.15 seconds falls short of the 0.2 second delay; the further 0.1 below brings the total to
  // 0.25 and passes it.
  world.runtime().RunFor(0.15f);
  EXPECT_FALSE(Shown(manager));
  world.runtime().RunFor(0.1f);
  EXPECT_TRUE(Shown(manager));
  EXPECT_EQ(Claimable(manager->Panel()), 3) << "no countdown stored: the next day is claimable";
}

// Within one run: the first menu with a countdown running stays closed, the second shows the
// calendar anyway, later ones only when a day can be claimed.
TEST_F(DailyCalendar, TheFirstMenuOfARunShowsTheCalendarOnlyForAClaimAndTheSecondAlways) {
  PlayerPrefs::SetInt(DailyRewardManager::FirstTimeOpened, 1);
  PlayerPrefs::SetInt(DailyRewardManager::LastGetRewardPrefsKey, 1);
  // A start time of now leaves the whole countdown to run, so no day is claimable and only the
  // show rule can open the panel.
  PlayerPrefs::SetString("DailyRewardTimerStartTime", DateTime(now, Engine::DateTimeKind::Utc).ToRoundTripString());
  EXPECT_FALSE(Shown(OpenMenu()));
  EXPECT_TRUE(Shown(OpenMenu()));
  EXPECT_FALSE(Shown(OpenMenu()));
  // The countdown is now over, so Init opens day 2 through OpenNextDailyReward.
  Move(24h);
  EXPECT_TRUE(Shown(OpenMenu())) << "a claimable day";
}

// A kill right after the claim's payment was flushed: the next run must find the day claimed
// and its countdown started, or the same day pays again.
TEST_F(DailyCalendar, AKillAfterTheClaimsPaymentNeverLetsTheSameDayPayAgain) {
  PlayerPrefs::SetInt(DailyRewardManager::FirstTimeOpened, 1);
  DailyRewardPanel* panel = OpenMenu()->Panel();
  std::vector<std::string> disks;
  // The listener runs inside the payment and copies the stored preferences at that moment, which
  // is what a kill there would leave behind.
  ResourceSystem::GetResource(ResourceType::Coins)
      ->OnCountUpdate()
      .Add(Engine::Delegate<void(int, int)>([&disks](int, int) { disks.push_back(PreferenceKill::Disk()); }));
  panel->GetCurrentDailyReward();
  // Exactly one snapshot means the claim paid once, and makes disks[0] valid to use.
  ASSERT_EQ(disks.size(), 1u);
  PreferenceKill::RestartFrom(disks[0]);
  // Both values must already be in the snapshot: the count alone, without a countdown start, would
  // make the next day claimable at once.
  EXPECT_EQ(PlayerPrefs::GetInt(DailyRewardManager::LastGetRewardPrefsKey), 1);
  EXPECT_TRUE(PlayerPrefs::HasKey("DailyRewardTimerStartTime"));
  EXPECT_EQ(Claimable(OpenMenu()->Panel()), 0);
}

}  // namespace
