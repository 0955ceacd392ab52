/*
 * Runs TimeTrackService on simulated time: a TimerRun joins the service to a settable wall clock,
 * a signal bus whose expiries it records and a fresh progress record. Stepping the runtime
 * advances both game time, in which the waits run, and the wall clock, by which expiry is judged;
 * tests pull the two apart with the time scale, MoveClock or wallRate. The restart test builds two
 * runs one after the other and carries the record across through saved preferences.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/di/SignalBus.h"
#include "engine/io/DateTime.h"
#include "engine/io/Json.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/testing/ScopedTimeZone.h"
#include "engine/testing/TestWorld.h"
#include "framework/game/ICoroutineRunner.h"
#include "game/shell/ProgressService.h"
#include "game/shell/TimeTrackCompletedSignal.h"
#include "game/shell/TimeTrackService.h"

using namespace Game::Scripts::Infrastructure;
using namespace std::chrono_literals;
using Engine::DateTime;
using Engine::DateTimeKind;
using Game::Scripts::Infrastructure::RootComposition::ICoroutineRunner;
using Game::Scripts::Infrastructure::Signals::TimeTrackCompletedSignal;
using TimeSpan = ITimeTrackService::TimeSpan;

namespace {

// Runs routines on the runtime's persistent host, as the composition root does.
class PersistentRunner final : public ICoroutineRunner {
 public:
  Engine::RoutineHandle StartCoroutine(Engine::Routine routine) override {
    return Engine::StartPersistentRoutine(std::move(routine));
  }
  void StopCoroutine(const Engine::RoutineHandle& handle) override { Engine::StopPersistentRoutine(handle); }
};

const std::int64_t kStart = DateTime::FromParts(2026, 12, 26, 12, 0, 0, 0, DateTimeKind::Utc).Ticks();

// The timer service of one run of the game, on a wall clock that follows the runtime's
// virtual clock from `utcStart` at `wallRate` wall seconds a second, plus whatever the test
// moves it by.
struct TimerRun {
  explicit TimerRun(std::int64_t utcStart = kStart, double wallRate = 1.0) : utcStart(utcStart), wallRate(wallRate) {
    DateTime::SetUtcClock([this] {
      // this-> picks the members, as the plain names mean the constructor's parameters. 1e7 turns
      // seconds into 100-ns ticks: at wallRate 0.1, 10 s of run time add 10,000,000 ticks, which
      // is 1 s.
      return this->utcStart + moved +
             static_cast<std::int64_t>(Engine::Time::RealtimeSinceStartup() * 1e7 * this->wallRate);
    });
    bus->DeclareSignal<TimeTrackCompletedSignal>();
    bus->Subscribe<TimeTrackCompletedSignal>(
        [this](const TimeTrackCompletedSignal& s) { fired.push_back(s.TimerName); });
    // The service throws when there is no record, so one is set before a test touches a timer.
    auto record = std::make_shared<PlayerProgress>();
    record->InitializeFields();
    progress->SetProgress(record);
  }
  void MoveClock(TimeSpan by) { moved += by.count(); }
  std::map<std::string, std::int64_t>& Tracks() { return progress->Progress()->TimeTrackData->TimeTracks; }

  std::int64_t utcStart;
  double wallRate;
  std::int64_t moved = 0;
  std::vector<std::string> fired;
  std::shared_ptr<Engine::SignalBus> bus = std::make_shared<Engine::SignalBus>();
  std::shared_ptr<ProgressService> progress = std::make_shared<ProgressService>();
  // Declared last because its initialiser uses progress and bus, which must be built by then.
  TimeTrackService timers{progress, std::make_shared<PersistentRunner>(), bus};
};

struct TimeTrackFixture : ::testing::Test {
  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  // Built after the world, since its clock reads the runtime's time, and destroyed before it.
  TimerRun run;
  Engine::Runtime& runtime() { return world.runtime(); }
};

}  // namespace

TEST_F(TimeTrackFixture, ATimerAddedAsActiveFiresAtOnceAndKeepsItsStartWhenAddedAgain) {
  run.timers.InitOrAddTimer("chest_wood", 5min, true);
  EXPECT_EQ(run.fired, std::vector<std::string>{"chest_wood"});
  // No frame has run yet, so the clock still reads kStart and the backdated start is exact.
  EXPECT_EQ(run.Tracks().at("chest_wood"), kStart - TimeSpan(5min).count());
  EXPECT_TRUE(log.Contains("[TimeTrackService] Таймер 'chest_wood' истёк, шлём сигнал."));

  runtime().RunFor(2.0f);
  // Had the start been overwritten it would now read kStart plus 2 s; it is kept, so 5 min 2 s
  // have passed and the check fires a second time.
  run.timers.InitOrAddTimer("chest_wood", 5min, false);
  EXPECT_EQ(run.Tracks().at("chest_wood"), kStart - TimeSpan(5min).count());
  EXPECT_EQ(run.fired.size(), 2u);  // checked again, still expired
}

TEST_F(TimeTrackFixture, ACooldownOfZeroOrLessFiresAtOnceOnRefreshAndReset) {
  // clang-format off
  const TimeSpan cooldowns[] = {TimeSpan::zero(), -1s, -90min};
  // clang-format on
  for (TimeSpan cooldown : cooldowns) {
    run.fired.clear();
    // Nothing is stepped here: an elapsed time of 0 already meets a cooldown of 0 or below. The
    // reset comes first, as a refresh of an untracked name only logs.
    run.timers.ResetTimer("RoomUpdateTimer", cooldown);
    run.timers.RefreshTime("RoomUpdateTimer", cooldown);
    EXPECT_EQ(run.fired, (std::vector<std::string>{"RoomUpdateTimer", "RoomUpdateTimer"})) << cooldown.count();
  }
}

TEST_F(TimeTrackFixture, AStartedTimerSignalsWhenItsWaitInGameTimeEndsAndNotWhilePaused) {
  run.timers.ResetTimer("AdBreakTimer", 90s);
  EXPECT_TRUE(log.Contains("[TimeTrackService] Таймер 'AdBreakTimer' запущен, осталось 90 сек."));
  runtime().RunFor(60.0f);
  Engine::Time::SetTimeScale(0);
  runtime().RunFor(60.0f);  // the wall clock runs on, the wait does not
  EXPECT_TRUE(run.fired.empty());
  // 120 s have passed on the wall clock, so the cooldown counts as over although no signal has
  // come: the wait has used only 60 of its 90 s.
  EXPECT_TRUE(run.timers.CheckCooldown("AdBreakTimer", 90s));
  Engine::Time::SetTimeScale(1);
  runtime().RunFor(29.0f);
  EXPECT_TRUE(run.fired.empty());
  runtime().RunFor(1.5f);
  EXPECT_EQ(run.fired, std::vector<std::string>{"AdBreakTimer"});
}

// The first wait ends 10 s into the run, and what it finds then decides the rest. With the clock
// set forward 5 min it sees 310 s elapsed and fires. Set back 4 s, it sees 6 s, so another 4 s
// follow and the signal comes at 14. After a refresh at 5 s it sees 5 s elapsed and waits until
// 15, when the refresh's own wait ends too, hence two signals.
TEST(TimeTrackWaits, AWaitRereadsTheTimerWhenItEnds) {
  struct Case {
    const char* what;
    TimeSpan clockMove;  // applied right after the timer starts
    bool refreshHalfway;
    bool removeHalfway;
    std::vector<float> firedAt;  // seconds of game time after the start
  };
  // clang-format off
  const Case cases[] = {
    {"clock forward past the cooldown: the wait still runs out first", 5min,  false, false, {10.0f}},
    {"clock back: the check after the wait waits again",             -4s,    false, false, {14.0f}},
    {"refreshed halfway: both waits fire when the new cooldown ends",  0s,    true,  false, {15.0f, 15.0f}},
    {"removed halfway: the wait ends without a signal",                0s,    false, true,  {}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine::Testing::TestWorld caseWorld;
    Engine::Testing::LogCapture quiet;
    TimerRun caseRun;
    caseRun.timers.ResetTimer("RoomUpdateTimer", 10s);
    caseRun.MoveClock(c.clockMove);
    std::vector<float> firedAt;
    bool halfway = false;
    const double start = Engine::Time::GameTime();
    // Goes on after the first signal, so a surplus one would be counted; 1200 frames are 20 s at
    // 60 frames a second, past the last signal expected at 15 s.
    for (int frame = 0; frame < 60 * 20; ++frame) {
      caseWorld.runtime().Step();
      const double now = Engine::Time::GameTime() - start;
      // Acts on the first frame at or after 5 s and then latches; without the flag each later
      // frame would refresh the timer again.
      if (!halfway && now >= 5.0) {
        halfway = true;
        if (c.refreshHalfway) caseRun.timers.RefreshTime("RoomUpdateTimer", 10s);
        if (c.removeHalfway) caseRun.timers.Remove("RoomUpdateTimer");
      }
      while (caseRun.fired.size() > firedAt.size()) firedAt.push_back(static_cast<float>(now));
    }
    ASSERT_EQ(firedAt.size(), c.firedAt.size());
    for (std::size_t i = 0; i < firedAt.size(); ++i) EXPECT_NEAR(firedAt[i], c.firedAt[i], 0.05f);
  }
}

// A headless run on the virtual clock runs game time ahead of the wall clock: the wait ends
// before the cooldown has, and waits again for the rest, near the end once a frame. Only the
// real (re)starts say so in the log; the signal still comes when the wall clock has run out.
TEST(TimeTrackWaits, OnlyARealStartLogsTheTimeLeftHoweverOftenAWaitEndsEarly) {
  struct Case {
    const char* what;
    // Stretches the cooldown in game time: 10 s at 0.1 take 100 s. The first wait of 10 s covers 1
    // s of the wall clock and leaves 9, the next leaves 8.1, and so on in ever shorter waits.
    double wallRate;     // wall seconds per second of game time
    float refreshAt;     // s of game time after the start; negative: never
    int startLines;      // "started" lines logged for the timer
    // A refresh counts from its own moment: at 50 s with a rate of 0.1 the signal is due at 50 +
    // 100 = 150 s.
    float firstFiredAt;  // s of game time after the start
  };
  // clang-format off
  const Case cases[] = {
    {"the wall clock keeps up with the game",           1.0,  -1.0f, 1, 10.0f},
    {"the game runs ten times ahead of the wall clock", 0.1,  -1.0f, 1, 100.0f},
    {"the game runs 200 times ahead",                   0.005, -1.0f, 1, 2000.0f},
    {"refreshed halfway: a second real start",          1.0,   5.0f, 2, 15.0f},
    {"ten times ahead, refreshed halfway",              0.1,  50.0f, 2, 150.0f},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine::Testing::TestWorld caseWorld;
    Engine::Testing::LogCapture log;
    TimerRun caseRun(kStart, c.wallRate);
    caseRun.timers.ResetTimer("RoomUpdateTimer", 10s);
    const double start = Engine::Time::GameTime();
    bool refreshed = c.refreshAt < 0;
    float firedAt = -1;
    // The limit lies above the slowest case, 2000 s; if no signal comes, firedAt stays -1 and the
    // comparison fails.
    while (firedAt < 0 && Engine::Time::GameTime() - start < 3000.0) {
      caseWorld.runtime().Step();
      const double now = Engine::Time::GameTime() - start;
      if (!refreshed && now >= c.refreshAt) {
        refreshed = true;
        caseRun.timers.RefreshTime("RoomUpdateTimer", 10s);
      }
      if (!caseRun.fired.empty()) firedAt = static_cast<float>(now);
    }
    EXPECT_NEAR(firedAt, c.firstFiredAt, 0.05f);
    int startLines = 0;
    for (const auto& line : log.Lines())
      startLines += line.text.starts_with("[TimeTrackService] Таймер 'RoomUpdateTimer' запущен");
    EXPECT_EQ(startLines, c.startLines);
  }
}

TEST_F(TimeTrackFixture, NamesThatAreNotTrackedAreLoggedAndChangeNothing) {
  EXPECT_FALSE(run.timers.CheckCooldown("nope", 1s));
  EXPECT_EQ(run.timers.GetPassedTime("nope"), TimeSpan::zero());
  run.timers.RefreshTime("nope", 1s);
  run.timers.Remove("nope");
  EXPECT_TRUE(run.Tracks().empty());
  EXPECT_TRUE(run.fired.empty());
  int missing = 0;
  for (const auto& line : log.Lines()) missing += line.text == "Error: Date 'nope' does not exist in TimeTracks.";
  // One line for each of the four calls above. InitOrAddTimer and ResetTimer are not among them,
  // as they create a missing timer.
  EXPECT_EQ(missing, 4);
}

// Cooldowns are stored as UTC instants: a restart in another time zone, or after the clocks
// went back for winter, leaves the time that has passed as it really is.
TEST(TimeTrackRestart, ACooldownSurvivesARestartWithAMovedClockAndTimeZone) {
  struct Case {
    const char* what;
    const char* zoneBefore;
    // Local start times would be off by the zone change: three hours east, 10 min away would look
    // like 3 h 10 min and pass the 1 h cooldown.
    const char* zoneAfter;
    std::int64_t start;  // UTC
    TimeSpan away;
    TimeSpan cooldown;
    bool ready;
  };
  // In Berlin this is 02:30 summer time, and an hour later the clock there reads 02:30 again.
  // Local times would show nothing passed; UTC shows the full hour, which exceeds the 45 min
  // cooldown.
  const std::int64_t dstEnds = DateTime::FromParts(2026, 10, 25, 0, 30, 0, 0, DateTimeKind::Utc).Ticks();
  // POSIX zone strings count offsets west of UTC as positive, so CET-1 is one hour ahead of UTC
  // and BBB-3 three.
  const char* berlin = "CET-1CEST,M3.5.0,M10.5.0/3";
  // clang-format off
  const Case cases[] = {
    {"same zone, clock moved past the cooldown", "AAA0",  "AAA0",  kStart,  3h,    2h,    true},
    {"same zone, not yet",                       "AAA0",  "AAA0",  kStart,  90min, 2h,    false},
    {"moved three hours east",                   "AAA0",  "BBB-3", kStart,  10min, 1h,    false},
    {"moved three hours west",                   "BBB-3", "AAA0",  kStart,  2h,    1h,    true},
    {"the clocks went back an hour meanwhile",   berlin,  berlin,  dstEnds, 1h,    45min, true},
  };
  // clang-format on
  const std::filesystem::path profile = std::filesystem::temp_directory_path() /
                                        ("timetrack-restart-" + std::to_string(::getpid()));
  Engine::Testing::LogCapture quiet;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(profile);
    Engine::RuntimeOptions options;
    options.application.profileDir = profile.string();
    {
      Engine::Testing::ScopedTimeZone zone(c.zoneBefore);
      Engine::Runtime runtime(options);
      TimerRun first(c.start);
      first.timers.ResetTimer("chest_gold", c.cooldown);
      // The service changes only the record in memory, so the test writes it to the preferences
      // itself before this runtime ends.
      Engine::PlayerPrefs::SetString("Progress",
                                     Engine::Json::Write(*first.progress->Progress(), Engine::JsonForm::Game));
      ASSERT_TRUE(Engine::PlayerPrefs::Save());
    }
    {
      Engine::Testing::ScopedTimeZone zone(c.zoneAfter);
      Engine::Runtime runtime(options);
      TimerRun second(c.start + c.away.count());
      PlayerProgress stored;
      ASSERT_TRUE(Engine::Json::Read(Engine::PlayerPrefs::GetString("Progress"), stored, Engine::JsonForm::Game));
      *second.progress->Progress() = stored;
      EXPECT_EQ(second.timers.CheckCooldown("chest_gold", c.cooldown), c.ready);
      // Exact, because neither run steps a frame and both clocks stay at their starting instants.
      EXPECT_EQ(second.timers.GetPassedTime("chest_gold"), c.away);
    }
  }
  std::filesystem::remove_all(profile);
}
