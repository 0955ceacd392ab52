/*
 * Tests the weighted draw alone and then the chest service over real timers, inventory and saved
 * progress. Chance and time are both under the test's control: the draw is a plain number and the
 * clock moves only through Move. ChestRun stands for one run of the game, so replacing it and
 * loading the progress again plays a restart.
 */
#include "game/progression/ChestService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/DateTime.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "framework/game/ICoroutineRunner.h"
#include "game/progression/ChestConfig.h"
#include "game/progression/CollectionTestRig.h"
#include "game/progression/RandomService.h"
#include "game/shell/Currency/ResourceSystem.h"
#include "game/shell/PreferenceKill.h"
#include "game/shell/TimeTrackService.h"

using namespace Game::Scripts::Infrastructure;
using namespace std::chrono_literals;
using CollectionTests::CollectionRig;
using Engine::DateTime;
using Game::Testing::PreferenceKill;
using GameResources::ResourceSystem;
using GameResources::ResourceType;
using TimeSpan = RootComposition::TimeSpan;

namespace {

// Hands the timer service's routines to the engine's persistent routines, so no scene object is
// needed to run them.
class PersistentRunner final : public RootComposition::ICoroutineRunner {
 public:
  Engine::RoutineHandle StartCoroutine(Engine::Routine routine) override {
    return Engine::StartPersistentRoutine(std::move(routine));
  }
  void StopCoroutine(const Engine::RoutineHandle& handle) override { Engine::StopPersistentRoutine(handle); }
};

// Which index the draw r picks from the weights.
std::size_t Picked(const std::vector<float>& weights, float r) {
  // The injected source ignores the total it is offered and returns r, which makes the pick depend
  // on the row alone.
  RandomService random([r](float) { return r; });
  std::vector<IRandomService::WeightType<std::size_t>> entries;
  for (std::size_t i = 0; i < weights.size(); ++i) entries.emplace_back(i, weights[i]);
  return random.RandomWithWeight(entries);
}

TEST(RandomWithWeight, RFallsUnderTheFirstWeightItReachesAndOtherwiseOnTheLastEntry) {
  // clang-format off
  struct Row { const char* what; std::vector<float> weights; float r; std::size_t picked; };
  // With weights 1 and 3, A owns draws from 0 up to but not including 1, and B those from 1 up to
  // 4. A draw of exactly 4 lies under neither and falls to the last entry. In the row 0, 2, 1 a
  // draw of 0 is not below the first weight, so the second entry is taken.
  const Row rows[] = {
      {"A at the bottom",             {1, 3},    0.0f,  0},
      {"A just under its weight",     {1, 3},    0.99f, 0},
      {"B from A's weight",           {1, 3},    1.0f,  1},
      {"B just under the total",      {1, 3},    3.99f, 1},
      {"the total itself: the last",  {1, 3},    4.0f,  1},
      {"all zero: the last",          {0, 0, 0}, 0.0f,  2},
      {"a zero weight is skipped",    {0, 2, 1}, 0.0f,  1},
      {"a single entry of weight 0",  {0},       0.0f,  0},
      {"weights of any scale",        {50, 50},  60.0f, 1},
  };
  // clang-format on
  for (const Row& row : rows) EXPECT_EQ(Picked(row.weights, row.r), row.picked) << row.what;
}

// The source records each total it is asked for: none for the empty list, then one of 0.5 + 2.5 =
// 3. It returns that total itself, the highest draw possible, which still has to give the last
// entry.
TEST(RandomWithWeight, AnEmptyListDrawsTheDefaultAndTheDrawSpansTheWholeTotal) {
  std::vector<float> totals;
  RandomService random([&totals](float total) {
    totals.push_back(total);
    return total;
  });
  EXPECT_EQ(random.RandomWithWeight(std::vector<IRandomService::WeightType<std::string>>{}), "");
  EXPECT_TRUE(totals.empty()) << "nothing to draw from";
  std::vector<IRandomService::WeightType<std::string>> entries{{"a", 0.5f}, {"b", 2.5f}};
  EXPECT_EQ(random.RandomWithWeight(entries), "b");
  EXPECT_EQ(totals, std::vector<float>{3.0f});
}

// One run of the game's chest services over the real progress store, on a wall clock the test
// moves by hand.
struct ChestRun : CollectionRig {
  // Members are built in the order they are declared, so timers and inventory must stay above
  // chests, which receives both. The progress, bus and saves come from the base and exist before
  // them.
  std::shared_ptr<TimeTrackService> timers = std::make_shared<TimeTrackService>(progress,
                                                                                std::make_shared<PersistentRunner>(),
                                                                                bus);
  std::shared_ptr<InventoryService> inventory = MakeInventory();
  // Read anew at each draw through the captured this, so a test sets it just before OpenChest. At
  // 0 it picks the first drop of positive weight.
  float draw = 0;
  std::shared_ptr<ChestService> chests = std::make_shared<ChestService>(
      timers, inventory, std::make_shared<RandomService>([this](float) { return draw; }), saves, bus);

  ChestRun() {
    // Declared on the bus before Initialize subscribes to it.
    bus->DeclareSignal<Signals::TimeTrackCompletedSignal>();
    chests->Initialize();
  }
  // The destructor's body runs before the members go, so the subscription is removed while service
  // and bus both still live.
  ~ChestRun() { chests->Dispose(); }
};

// The world is declared first, so it is built before the run that uses it and destroyed after it.
struct ChestFixture : ::testing::Test {
  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  std::int64_t now = DateTime::FromParts(2026, 12, 27, 7, 0, 0, 0, Engine::DateTimeKind::Utc).Ticks();
  std::unique_ptr<ChestRun> run = std::make_unique<ChestRun>();
  std::shared_ptr<Configs::ChestConfig> config = Config(5);

  ChestFixture() {
    // The clock reads now at every call, so time stands still until Move changes it.
    DateTime::SetUtcClock([this] { return now; });
  }
  // Adds the bare count to the ticks, which relies on TimeSpan counting in the same unit as
  // DateTime.
  void Move(TimeSpan by) { now += by.count(); }

  static std::shared_ptr<Configs::ChestConfig> Config(int minutes) {
    auto config = std::make_shared<Configs::ChestConfig>();
    config->Id = "ChestTest";
    config->Name = "ChestTest";
    config->RefreshTime = minutes;
    auto bonko = std::make_shared<Configs::ItemConfig>();
    bonko->Id = "Bonko";
    // Two drops of weight 1 make a total of 2: draws below 1 pay 40 coins, draws from 1 pay 3
    // diamonds. Both name the same item, so its count grows with either.
    config->ChestDrops = {{bonko, ResourceType::Coins, 40, 1}, {bonko, ResourceType::Diamonds, 3, 1}};
    return config;
  }
  static int Coins() { return ResourceSystem::GetResource(ResourceType::Coins)->Count(); }
};

TEST_F(ChestFixture, AnOpeningPaysTheDrawnDropIntoTheInventoryAndItsCurrencyAndRestartsTheCooldown) {
  run->chests->InitChest(config.get());
  EXPECT_EQ(run->chests->GetRemainingTime(config->Id, config->Cooldown()), TimeSpan::zero()) << "ready at first sight";
  const int coins = Coins();
  const int diamonds = ResourceSystem::GetResource(ResourceType::Diamonds)->Count();
  // clang-format off
  struct Row { float draw; int coins; int diamonds; int bonko; };
  // The amounts are totals since the start, not per opening: the second row keeps the 40 coins of
  // the first, and the items reach 40 + 3 = 43.
  const Row rows[] = {
      {0.5f, 40, 0, 40},   // the first drop: 40 coins
      {1.5f, 40, 3, 43},   // the second: 3 diamonds
  };
  // clang-format on
  for (const Row& row : rows) {
    // An hour outlasts the 5-minute cooldown, so each opening starts from a ready chest.
    Move(1h);
    run->draw = row.draw;
    const Configs::ChestDrop* drop = run->chests->OpenChest(config.get());
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(Coins(), coins + row.coins);
    EXPECT_EQ(ResourceSystem::GetResource(ResourceType::Diamonds)->Count(), diamonds + row.diamonds);
    EXPECT_EQ(run->inventory->GetItemQuantity("Bonko"), row.bonko);
    EXPECT_EQ(run->chests->GetRemainingTime(config->Id, config->Cooldown()), config->Cooldown());
  }
  // The last opening set the full 5 minutes; 2 of them pass and 3 remain.
  Move(2min);
  EXPECT_EQ(run->chests->GetRemainingTime(config->Id, config->Cooldown()), 3min);
}

TEST_F(ChestFixture, AChestWithoutDropsOpensEmptyAndStillRestartsItsCooldown) {
  config->ChestDrops.clear();
  run->chests->InitChest(config.get());
  const int coins = Coins();
  EXPECT_EQ(run->chests->OpenChest(config.get()), nullptr);
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(run->chests->GetRemainingTime(config->Id, config->Cooldown()), config->Cooldown());
  EXPECT_TRUE(log.Contains("ChestService: chest ChestTest has no drops; it opened empty"));
}

// A timer added with true completes within the call, so the handler has to be added before
// InitChest to hear of it. The second timer belongs to no chest and is reported all the same.
TEST_F(ChestFixture, ChestReadyReportsEveryCompletedTimerByName) {
  std::vector<std::string> ready;
  run->chests->AddOnChestReady([&ready](const std::string& name) { ready.push_back(name); });
  run->chests->InitChest(config.get());
  run->timers->InitOrAddTimer("Other", 1min, true);
  EXPECT_EQ(ready, (std::vector<std::string>{"ChestTest", "Other"}));
}

// A kill right after any flushed write of an opening: whenever the next run finds the drop paid
// (its coins or its items on disk), it must find the chest's cooldown renewed too.
TEST_F(ChestFixture, AKillAtAnyWriteOfAnOpeningNeverLeavesAPaidChestReady) {
  run->chests->InitChest(config.get());
  const int coins = Coins();
  std::vector<std::string> disks;
  // Photographs the preference file at the moment the coins change; the subscription below does so
  // when the items change. Both start after InitChest, so they see the opening alone.
  ResourceSystem::GetResource(ResourceType::Coins)
      ->OnCountUpdate()
      .Add(Engine::Delegate<void(int, int)>([&disks](int, int) { disks.push_back(PreferenceKill::Disk()); }));
  run->bus->Subscribe<Signals::UpdateInventorySignal>(
      [&disks](const Signals::UpdateInventorySignal&) { disks.push_back(PreferenceKill::Disk()); });
  ASSERT_NE(run->chests->OpenChest(config.get()), nullptr);
  disks.push_back(PreferenceKill::Disk());
  // One picture for the items, one for the coins and one after the opening. Another number would
  // mean that the payment's steps have changed and this test has to follow.
  ASSERT_EQ(disks.size(), 3u);
  for (const std::string& disk : disks) {
    PreferenceKill::RestartFrom(disk);
    // Either half counts as paid, since items go in before the currency and a picture may hold the
    // items alone. The draw is still 0, so the first drop with its 40 coins was paid.
    const bool paid = Engine::PlayerPrefs::GetInt("ResourceCount-Coins") == coins + 40 ||
                      CollectionRig::CountOnDisk("Bonko") > 0;
    ASSERT_TRUE(paid);
    // The next run, from what the kill left.
    run = std::make_unique<ChestRun>();
    // The stored progress must be in place before InitChest; otherwise the chest would look new
    // and be ready at once.
    run->progress->SetProgress(run->saves->LoadProgress());
    ASSERT_NE(run->progress->Progress(), nullptr);
    run->progress->Progress()->InitializeFields();
    run->chests->InitChest(config.get());
    // The clock has not moved since the opening, so the whole cooldown must still remain.
    EXPECT_EQ(run->chests->GetRemainingTime(config->Id, config->Cooldown()), config->Cooldown())
        << "a paid chest is ready again";
  }
}

}  // namespace
