/*
 * Tests currency amounts together with their stored keys: first values, limits, change events,
 * analytics and what survives a restart. Most cases change a resource taken from ResourceSystem
 * and then check both the object and PlayerPrefs. The restart cases copy the disk text, load it
 * back through PreferenceKill and build a separate Resource from it, so they see only what was
 * really saved.
 */
#include "game/shell/Currency/Resource.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "framework/core/AnalyticsManager.h"
#include "game/shell/Currency/ResourceSystem.h"
#include "game/shell/PreferenceKill.h"

using namespace GameResources;
using Engine::PlayerPrefs;
using Engine::Testing::LogCapture;
using Engine::Testing::TestWorld;
using Game::Testing::PreferenceKill;

namespace {

// Restart() reads the currency again from what a kill left, the way the next run does.
class CurrencyKill : public ::testing::Test {
 protected:
  static std::string Disk() { return PreferenceKill::Disk(); }
  // The defaulted equality compares both numbers, so one EXPECT_EQ also catches a count that was
  // saved without its matching previous amount.
  struct Amounts {
    int count = 0;
    int prev = 0;
    bool operator==(const Amounts&) const = default;
  };
  // Builds a Resource directly, because the kept one from ResourceSystem would answer from memory
  // and not from the restored store. Reloading replaces what the store holds, so a test that goes
  // on with the kept resource has to load the right state again afterwards.
  Amounts Restart(const std::string& disk, ResourceType type) {
    PreferenceKill::RestartFrom(disk);
    Resource again(type == ResourceType::Coins ? ResourceSystem::kFirstCoins : ResourceSystem::kFirstDiamonds, type);
    return {again.Count(), again.PrevCount()};
  }

  // GoogleTest makes a new fixture object for each test, so each test gets its own world and
  // amounts left by one do not reach the next.
  TestWorld world;
};

using CurrencyDefaults = CurrencyKill;

}  // namespace

// Renaming a member fails here, which matters because the names are part of stored keys such as
// ResourceCount-Coins.
TEST(ResourceType, NamesBothWays) {
  // clang-format off
  const std::vector<std::pair<ResourceType, std::string>> rows = {
      {ResourceType::None, "None"}, {ResourceType::Coins, "Coins"}, {ResourceType::Diamonds, "Diamonds"}};
  // clang-format on
  for (const auto& [type, name] : rows) {
    EXPECT_EQ(Engine::EnumNames<ResourceType>::Name(type), name);
    ResourceType parsed{};
    ASSERT_TRUE(Engine::EnumNames<ResourceType>::TryParse(name, parsed));
    EXPECT_EQ(parsed, type);
  }
}

TEST_F(CurrencyDefaults, AFreshStoreHoldsTheFirstAmountsOnDiskBeforeAnyChange) {
  EXPECT_EQ(ResourceSystem::GetResource(ResourceType::Coins)->Count(), 100);
  EXPECT_EQ(ResourceSystem::GetResource(ResourceType::Diamonds)->Count(), 0);
  // Making the two resources has already flushed their first amounts, so nothing is waiting to be
  // saved although no amount was changed.
  EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
  const std::string disk = Disk();
  EXPECT_NE(disk.find("\"ResourceCount-Coins\": 100"), std::string::npos) << disk;
  EXPECT_NE(disk.find("\"ResourceCount-Diamonds\": 0"), std::string::npos) << disk;
  EXPECT_NE(disk.find("\"ResourcePrevCount-Coins\": 0"), std::string::npos) << disk;
  EXPECT_NE(disk.find("\"ResourceGUID-Coins\": \"00000000-0000-0000-0000-000000000000\""), std::string::npos) << disk;
  EXPECT_EQ(ResourceSystem::GetResource(ResourceType::Coins)->CountKey(), "ResourceCount-Coins");
  EXPECT_EQ(ResourceSystem::GetResource(ResourceType::Diamonds)->PrevCountKey(), "ResourcePrevCount-Diamonds");
  EXPECT_EQ(ResourceSystem::GetResource(ResourceType::Diamonds)->GuidKey(), "ResourceGUID-Diamonds");
}

TEST_F(CurrencyDefaults, KeptResourcesAreSharedAndOthersAreNewEachCall) {
  EXPECT_EQ(ResourceSystem::GetResource(ResourceType::Coins), ResourceSystem::GetResource(ResourceType::Coins));
  auto none = ResourceSystem::GetResource(ResourceType::None);
  // Compares pointers, not amounts. The first object is still held by none, so the second cannot
  // turn up at the same address by chance.
  EXPECT_NE(none, ResourceSystem::GetResource(ResourceType::None));
  EXPECT_EQ(none->Count(), 0);
  none->Add(7);
  EXPECT_EQ(PlayerPrefs::GetInt("ResourceCount-None"), 7);
  EXPECT_EQ(ResourceSystem::GetResource(ResourceType::None)->Count(), 7);  // reads its own key
  EXPECT_EQ(ResourceSystem::GetResource(ResourceType::Coins)->Count(), 100);
  EXPECT_EQ(ResourceSystem::GetResource(ResourceType::Diamonds)->Count(), 0);
  // A number outside the enumeration keeps its own keys too.
  auto odd = ResourceSystem::GetResource(static_cast<ResourceType>(9));
  // The value 9 has no registered name, so the key ends in the number itself.
  EXPECT_EQ(odd->CountKey(), "ResourceCount-9");
}

TEST_F(CurrencyDefaults, EveryChangeSavesBothAmountsAndANewStampBeforeListenersHear) {
  auto coins = ResourceSystem::GetResource(ResourceType::Coins);
  std::vector<std::pair<int, int>> heard;
  std::vector<std::string> stamps;
  coins->OnCountUpdate().Add([&](int previous, int current) {
    heard.emplace_back(previous, current);
    // Checked inside the listener, because a flush that came after the notification would look the
    // same once Add had returned.
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges()) << "a listener runs before the change is flushed";
    stamps.push_back(PlayerPrefs::GetString("ResourceGUID-Coins"));
  });
  coins->Add(50);
  coins->SetCount(150);  // the same amount again still counts as a change
  coins->Add(-30);
  // From 100, adding 50 gives 150, setting 150 again is heard as (150, 150), and taking 30 gives
  // 120. The last pair is also what the restart below must read: count 120, previous 150.
  EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{100, 150}, {150, 150}, {150, 120}}));
  ASSERT_EQ(stamps.size(), 3u);
  // Writing the same amount must renew the stamp too, so the first two stamps differ although both
  // belong to 150.
  EXPECT_NE(stamps[0], stamps[1]);
  EXPECT_NE(stamps[1], stamps[2]);
  EXPECT_EQ(stamps[2], coins->Guid());
  EXPECT_EQ(stamps[0].size(), 36u);
  EXPECT_EQ(stamps[0].find_first_not_of("0123456789abcdef-"), std::string::npos) << stamps[0];
  EXPECT_EQ(coins->PrevCount(), 150);
  EXPECT_EQ(Restart(Disk(), ResourceType::Coins), (Amounts{120, 150}));
}

TEST_F(CurrencyDefaults, AmountsStayWithinZeroAndTheLargestInt) {
  // clang-format off
  struct Row { const char* what; int start; int add; int expected; };
  // Each row sets start and then adds. INT_MAX - 5 plus 10 would pass the limit by 5 and has to
  // stop at INT_MAX, while adding 5 lands on it exactly. INT_MIN has its own row because it has no
  // positive counterpart in int, so code that negated it would overflow.
  const std::vector<Row> rows = {
      {"earning past the largest int saturates",   INT_MAX - 5, 10,       INT_MAX},
      {"earning the largest int twice saturates",  INT_MAX,     INT_MAX,  INT_MAX},
      {"taking more than there is leaves zero",    3,           -10,      0},
      {"taking the smallest int leaves zero",      5,           INT_MIN,  0},
      {"earning up to the largest int is exact",   INT_MAX - 5, 5,        INT_MAX},
  };
  // clang-format on
  auto coins = ResourceSystem::GetResource(ResourceType::Coins);
  for (const Row& row : rows) {
    coins->SetCount(row.start);
    coins->Add(row.add);
    EXPECT_EQ(coins->Count(), row.expected) << row.what;
    EXPECT_EQ(PlayerPrefs::GetInt("ResourceCount-Coins"), row.expected) << row.what;
  }
  LogCapture log;
  coins->SetCount(-4);
  EXPECT_EQ(coins->Count(), 0);
  EXPECT_TRUE(log.Contains("ResourceCount-Coins")) << "a refused negative amount names its key";
}

TEST_F(CurrencyDefaults, IsCanConsumeCoversExactAmountsOnlyAndNeverANegativePrice) {
  auto coins = ResourceSystem::GetResource(ResourceType::Coins);
  // clang-format off
  struct Row { int amount; int price; bool can; };
  // An exact amount is enough, and a price of 0 can be paid from 0. The negative prices need a
  // check of their own, since a bare comparison such as 100 >= -1 would accept them.
  const std::vector<Row> rows = {
      {100, 100, true}, {100, 101, false}, {0, 0, true}, {0, 1, false},
      {100, -1, false}, {0, INT_MIN, false}, {INT_MAX, INT_MAX, true},
  };
  // clang-format on
  for (const Row& row : rows) {
    coins->SetCount(row.amount);
    EXPECT_EQ(coins->IsCanConsume(row.price), row.can) << row.amount << " for " << row.price;
  }
}

TEST_F(CurrencyKill, AStoredAmountAndItsPreviousSurviveARestart) {
  auto diamonds = ResourceSystem::GetResource(ResourceType::Diamonds);
  diamonds->Add(25);
  diamonds->Add(5);
  // The amounts go from 0 to 25 to 30, so the previous amount is 25, the one before the last
  // change and not the first one.
  EXPECT_EQ(Restart(Disk(), ResourceType::Diamonds), (Amounts{30, 25}));
}

TEST_F(CurrencyKill, BadStoredValuesAreReadSafely) {
  // Written straight to the store, because SetCount would turn the negative amount into 0 before
  // it was saved.
  PlayerPrefs::SetInt("ResourceCount-Coins", -20);
  PlayerPrefs::SetString("ResourceGUID-Coins", "not a stamp");
  // Has to exist before the Resource, whose constructor reads the bad values and logs them.
  LogCapture log;
  Resource coins(100, ResourceType::Coins);
  EXPECT_EQ(coins.Count(), 0);
  EXPECT_EQ(coins.Guid(), "00000000-0000-0000-0000-000000000000");
  EXPECT_TRUE(log.Contains("'not a stamp' under ResourceGUID-Coins is unreadable"));
  EXPECT_TRUE(log.Contains("ResourceCount-Coins"));
  // The corrected amount is written back as well, so the stored -20 is gone after one load.
  EXPECT_EQ(PlayerPrefs::GetInt("ResourceCount-Coins"), 0);
}

// A kill at any moment of a change leaves either the whole old state or the whole new one,
// never a mix, and the new one is on disk before any listener can act on it.
TEST_F(CurrencyKill, AKillAtAnyMomentOfAChangeNeverLosesOrRepaysIt) {
  auto coins = ResourceSystem::GetResource(ResourceType::Coins);
  // The steps build on each other: 100 + 40 is 140, 140 - 90 is 50, 50 is written again, and 50 +
  // INT_MAX stops at INT_MAX. The second number of after is the amount just before the step, so
  // writing 50 over 50 still moves it from 140 to 50.
  struct Step {
    const char* what;
    std::function<void(Resource&)> change;
    Amounts after;
  };
  // clang-format off
  const std::vector<Step> steps = {
      {"earn",             [](Resource& r) { r.Add(40); },      {140, 100}},
      {"spend",            [](Resource& r) { r.Add(-90); },     {50, 140}},
      {"write the same",   [](Resource& r) { r.SetCount(50); }, {50, 50}},
      {"earn to the top",  [](Resource& r) { r.Add(INT_MAX); }, {INT_MAX, 50}},
  };
  // clang-format on
  std::optional<std::string> inListener;
  // Copies the disk text while the change is being announced, which is what a kill at that moment
  // would leave.
  coins->OnCountUpdate().Add([&](int, int) { inListener = Disk(); });
  for (const Step& step : steps) {
    const std::string before = Disk();
    const Amounts old{coins->Count(), coins->PrevCount()};
    // Cleared for each step, so a change that notified nobody fails the assert below and does not
    // pass on the copy of the step before.
    inListener.reset();
    step.change(*coins);
    const std::string after = Disk();
    ASSERT_TRUE(inListener) << step.what;
    // Each kill point: before the change, while a listener runs, after the call returns.
    EXPECT_EQ(Restart(before, ResourceType::Coins), old) << step.what << ", killed before";
    EXPECT_EQ(Restart(*inListener, ResourceType::Coins), step.after) << step.what << ", killed in a listener";
    EXPECT_EQ(Restart(after, ResourceType::Coins), step.after) << step.what << ", killed after";
    // The restarts read the store again; the kept coins go on from the same state.
    PreferenceKill::RestartFrom(after);
  }
}

TEST_F(CurrencyDefaults, AnalyticsOfAnAmountAreSentOnceAndTwiceAtAMilestone) {
  std::vector<std::pair<std::string, std::string>> sent;
  ORBEX::AnalyticsManager::OnLogEvent() += [&](const std::string& name, const ORBEX::AnalyticsManager::Fields& f) {
    sent.emplace_back(name, f.contains("message") ? f.at("message") : "");
  };
  // clang-format off
  struct Row { int count; ResourceType type; std::size_t times; };
  // For coins 100 and 25000 are milestones, for diamonds 5 and 1000. The amount 5 appears under
  // both currencies to show that the milestones differ: one event for coins, two for diamonds.
  const std::vector<Row> rows = {
      {100, ResourceType::Coins, 2}, {25000, ResourceType::Coins, 2}, {101, ResourceType::Coins, 1},
      {5, ResourceType::Coins, 1}, {5, ResourceType::Diamonds, 2}, {1000, ResourceType::Diamonds, 2},
      {1500, ResourceType::Diamonds, 1},
  };
  // clang-format on
  for (const Row& row : rows) {
    sent.clear();
    Resource::SendAnalytics(row.count, row.type);
    const std::pair<std::string, std::string> event{Engine::EnumNames<ResourceType>::Name(row.type),
                                                    "count_" + std::to_string(row.count)};
    // Compares the whole list with that many copies of the event, so an extra event or a different
    // message fails too.
    EXPECT_EQ(sent, std::vector(row.times, event)) << row.count;
  }
}
