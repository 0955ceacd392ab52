// The progress-based daily reward over the real progress store and time tracks, on a wall
// clock the test moves: the first day may be taken at once, the next only after the config's
// hours, the sixth wraps to the first, every step is saved, and a missing config is named.
#include "game/progression/DailyRewardService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/io/DateTime.h"
#include "engine/testing/TestWorld.h"
#include "framework/game/ICoroutineRunner.h"
#include "game/progression/CollectionTestRig.h"
#include "game/progression/DailyRewardConfig.h"
#include "game/shell/ConfigsProvider.h"
#include "game/shell/TimeTrackCompletedSignal.h"
#include "game/shell/TimeTrackService.h"

namespace Game::Scripts::Infrastructure {
namespace {

using namespace std::chrono_literals;
using CollectionTests::CollectionRig;
using Engine::DateTime;

// Gives the time tracks a runner built on the engine's persistent routines, so the fixture needs
// no scene object to host them.
class PersistentRunner final : public RootComposition::ICoroutineRunner {
 public:
  Engine::RoutineHandle StartCoroutine(Engine::Routine routine) override {
    return Engine::StartPersistentRoutine(std::move(routine));
  }
  void StopCoroutine(const Engine::RoutineHandle& handle) override { Engine::StopPersistentRoutine(handle); }
};

// Serves just the configs handed to it, which may be null, so a test can choose exactly what the
// service finds missing.
class ConfigsOnly final : public IStaticDataService {
 public:
  explicit ConfigsOnly(std::shared_ptr<ConfigsProvider> configs) : _configs(std::move(configs)) {}
  std::shared_ptr<ConfigsProvider> Configs() const override { return _configs; }
  std::shared_ptr<DataProvider> Data() const override { return nullptr; }
  // Finishes at once with nothing loaded, because the configs are already there from the
  // constructor.
  Engine::Task<> LoadAll() override { co_return; }

 private:
  std::shared_ptr<ConfigsProvider> _configs;
};

struct DailyRewardFixture : ::testing::Test {
  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  // The current instant in ticks, which the installed clock reads on each call; changing it moves
  // time for the code under test.
  std::int64_t now = DateTime::FromParts(2026, 12, 27, 7, 0, 0, 0, Engine::DateTimeKind::Utc).Ticks();
  // Must stay declared above timers, whose initialiser uses the rig's progress and bus; members
  // are built in declaration order.
  CollectionRig rig;
  std::shared_ptr<TimeTrackService> timers = std::make_shared<TimeTrackService>(rig.progress,
                                                                                std::make_shared<PersistentRunner>(),
                                                                                rig.bus);
  std::shared_ptr<ConfigsProvider> configs = std::make_shared<ConfigsProvider>();

  DailyRewardFixture() {
    DateTime::SetUtcClock([this] { return now; });
    // The time tracks were given this same bus, so their completion signal is declared on it
    // before a test body runs.
    rig.bus->DeclareSignal<Signals::TimeTrackCompletedSignal>();
    configs->DailyRewardConfig = std::make_shared<DailyRewardConfig>();
    configs->DailyRewardConfig->TimerName = "DailyRewardProgress";
    configs->DailyRewardConfig->RefreshTime = 24;
  }
  // The clock lambda captures this fixture, so it must be removed before the fixture is gone, or
  // later clock reads would use a dead object.
  ~DailyRewardFixture() override { DateTime::SetUtcClock(nullptr); }
  // Each service shares the fixture's progress, time tracks and saves; only the source of configs
  // differs between tests.
  std::shared_ptr<DailyRewardService> Service(std::shared_ptr<IStaticDataService> data) {
    return std::make_shared<DailyRewardService>(rig.progress, std::move(data), timers, rig.saves);
  }
  // The day as the preference store holds the saved record.
  int Stored() const {
    // Loads the record through the save service instead of reading the one in memory, so a step
    // that was not saved shows up. The -1 cannot be mistaken for a real day, since those start at
    // 0.
    const auto stored = rig.saves->LoadProgress();
    return stored && stored->DailyRewardData ? stored->DailyRewardData->CountDay : -1;
  }
  // Converts hours to ticks, the unit of the clock value, before adding them.
  void Move(std::chrono::hours by) { now += std::chrono::duration_cast<RootComposition::TimeSpan>(by).count(); }
};

TEST_F(DailyRewardFixture, TheFirstDayIsReadyAtOnceAndEachNextOneAfterTheConfigsHours) {
  auto service = Service(std::make_shared<ConfigsOnly>(configs));
  service->Initialize();
  EXPECT_EQ(service->GetCurrentDay(), 0);
  EXPECT_TRUE(service->CheckRewardIsReady()) << "a first start may take day one";

  service->AddDay();
  EXPECT_EQ(service->GetCurrentDay(), 1);
  EXPECT_FALSE(service->CheckRewardIsReady()) << "the wait starts over with the day";
  EXPECT_EQ(Stored(), 1) << "saved";
  // One hour short of the config's 24, so the reward must still be held back and the passed time
  // must read 23.
  Move(23h);
  EXPECT_FALSE(service->CheckRewardIsReady());
  EXPECT_EQ(std::chrono::duration_cast<std::chrono::hours>(service->GetPassedTime()).count(), 23);
  // Brings the wait to exactly 24 hours, which pins the boundary: a full wait counts as ready,
  // with no extra tick needed.
  Move(1h);
  EXPECT_TRUE(service->CheckRewardIsReady());

  // Initialize goes through EnsureTimer again, and the elapsed wait must survive that.
  service->Initialize();  // a later start keeps the running track
  EXPECT_TRUE(service->CheckRewardIsReady());
}

// AddDay does not check readiness itself, so the clock can stand still through all seven steps.
// The fifth step reaches kLastDay, the sixth returns to 0 and the seventh shows that counting goes
// on from there.
TEST_F(DailyRewardFixture, TheDayAfterTheSixthIsTheFirstAgain) {
  auto service = Service(std::make_shared<ConfigsOnly>(configs));
  service->Initialize();
  // clang-format off
  const int expected[] = {1, 2, 3, 4, 5, 0, 1};
  // clang-format on
  for (int day : expected) {
    service->AddDay();
    EXPECT_EQ(service->GetCurrentDay(), day);
    // Checked after each step, including the wrap, so a day changed only in memory would fail
    // here.
    EXPECT_EQ(Stored(), day);
  }
}

// The first row has no provider at all; the second has a provider whose reward config is unset.
// Each must stop at its own check in Initialize, so the message tells the two apart.
TEST_F(DailyRewardFixture, AMissingConfigIsNamedAndNothingIsReady) {
  // clang-format off
  const struct { bool provider; bool asset; const char* message; } rows[] = {
      {false, false, "Configs"},
      {true,  false, "DailyRewardConfig"},
  };
  // clang-format on
  for (const auto& row : rows) {
    auto provider = row.provider ? std::make_shared<ConfigsProvider>() : nullptr;
    auto service = Service(std::make_shared<ConfigsOnly>(provider));
    try {
      // Only std::runtime_error is caught, so a different exception type would fail the test too.
      service->Initialize();
      // Reached only when Initialize returns normally; without it, a missing throw would pass
      // unnoticed.
      ADD_FAILURE() << "no throw for " << row.message;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), row.message);
    }
    // The queries must still answer after a failed Initialize: the day comes from the record, and
    // readiness is false for want of a config.
    EXPECT_EQ(service->GetCurrentDay(), 0);
    EXPECT_FALSE(service->CheckRewardIsReady());
  }
}

}  // namespace
}  // namespace Game::Scripts::Infrastructure
