/*
 * Keeps named cooldowns as start instants in the player's progress record and signals when one has
 * run out. Starting or restarting a timer stores a start and hands over to CheckExpiry, which
 * either fires the signal or starts WaitThenCheck; that routine comes back to CheckExpiry, so the
 * two alternate until the timer has expired or is gone. The cooldown length is not stored: callers
 * pass it each time, and a wait keeps the one it was started with.
 */
#include "game/shell/TimeTrackService.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/io/DateTime.h"
#include "game/shell/TimeTrackCompletedSignal.h"

namespace Game::Scripts::Infrastructure {
namespace {

std::int64_t UtcNowTicks() { return Engine::DateTime::UtcNow().Ticks(); }

double Seconds(ITimeTrackService::TimeSpan span) {
  return static_cast<double>(span.count()) / static_cast<double>(Engine::DateTime::TicksPerSecond);
}

}  // namespace

TimeTrackService::TimeTrackService(std::shared_ptr<IPlayerProgressService> progressService,
                                   std::shared_ptr<RootComposition::ICoroutineRunner> coroutineRunner,
                                   std::shared_ptr<Engine::SignalBus> signalBus)
    : _progressService(std::move(progressService)), _coroutineRunner(std::move(coroutineRunner)),
      _signalBus(std::move(signalBus)) {}

// Looked up afresh on each call, so a replaced progress record is followed at once; a record
// without timer data gets an empty set.
std::map<std::string, std::int64_t>& TimeTrackService::Tracks() const {
  const std::shared_ptr<PlayerProgress> progress = _progressService->Progress();
  if (!progress) throw Engine::Exception("TimeTrackService: there is no progress record yet to keep timers in");
  if (!progress->TimeTrackData) progress->TimeTrackData = std::make_shared<TimeTrackData>();
  return progress->TimeTrackData->TimeTracks;
}

void TimeTrackService::LogMissing(const std::string& timerName) {
  Engine::Log::Info("Error: Date '" + timerName + "' does not exist in TimeTracks.");
}

void TimeTrackService::InitOrAddTimer(const std::string& timerName, TimeSpan cooldownTime, bool initActivity) {
  auto& tracks = Tracks();
  // A name already tracked keeps its stored start, whatever initActivity says. A new one with
  // initActivity set is backdated by the whole cooldown: a 5 min timer starts 3,000,000,000 ticks
  // ago, and the check below fires at once.
  if (!tracks.contains(timerName))
    tracks[timerName] = initActivity ? UtcNowTicks() - cooldownTime.count() : UtcNowTicks();
  CheckExpiry(timerName, cooldownTime, CheckAfter::Start);
}

bool TimeTrackService::CheckCooldown(const std::string& timerName, TimeSpan cooldownTime) {
  auto& tracks = Tracks();
  auto it = tracks.find(timerName);
  if (it == tracks.end()) {
    LogMissing(timerName);
    return false;
  }
  return UtcNowTicks() - it->second >= cooldownTime.count();
}

void TimeTrackService::RefreshTime(const std::string& timerName, TimeSpan cooldownTime) {
  auto& tracks = Tracks();
  auto it = tracks.find(timerName);
  if (it == tracks.end()) {
    LogMissing(timerName);
    return;
  }
  it->second = UtcNowTicks();
  CheckExpiry(timerName, cooldownTime, CheckAfter::Start);
}

void TimeTrackService::Remove(const std::string& timerName) {
  if (Tracks().erase(timerName) == 0) LogMissing(timerName);
}

ITimeTrackService::TimeSpan TimeTrackService::GetPassedTime(const std::string& timerName) {
  auto& tracks = Tracks();
  auto it = tracks.find(timerName);
  if (it == tracks.end()) {
    LogMissing(timerName);
    return TimeSpan::zero();
  }
  // Negative if the clock has been set back to before the start.
  return TimeSpan(UtcNowTicks() - it->second);
}

// Unlike RefreshTime, this creates the timer if the name is not tracked.
void TimeTrackService::ResetTimer(const std::string& timerName, TimeSpan cooldownTime) {
  Tracks()[timerName] = UtcNowTicks();
  CheckExpiry(timerName, cooldownTime, CheckAfter::Start);
}

void TimeTrackService::CheckExpiry(const std::string& timerName, TimeSpan cooldownTime, CheckAfter after) {
  auto& tracks = Tracks();
  auto it = tracks.find(timerName);
  if (it == tracks.end()) {
    Engine::Log::Info("[TimeTrackService] Ошибка: таймер '" + timerName + "' не найден.");
    return;
  }
  const TimeSpan elapsed(UtcNowTicks() - it->second);
  if (elapsed >= cooldownTime) {
    Engine::Log::Info("[TimeTrackService] Таймер '" + timerName + "' истёк, шлём сигнал.");
    // The entry stays, so a later check of the same name fires again.
    _signalBus->Fire(Signals::TimeTrackCompletedSignal(timerName));
    return;
  }
  // If the clock is set back 4 s during a 10 s cooldown, only 6 s have elapsed when the first wait
  // ends, and another 4 s wait follows.
  const double remaining = Seconds(cooldownTime - elapsed);
  if (after == CheckAfter::Start) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.0f", remaining);
    Engine::Log::Info("[TimeTrackService] Таймер '" + timerName + "' запущен, осталось " + seconds + " сек.");
  }
  _coroutineRunner->StartCoroutine(WaitThenCheck(timerName, cooldownTime, static_cast<float>(remaining)));
}

// The name is a copy because the routine outlives the call that started it, where a reference
// could dangle.
Engine::Routine TimeTrackService::WaitThenCheck(std::string timerName, TimeSpan cooldownTime, float seconds) {
  co_await Engine::Wait::Seconds(seconds);
  CheckExpiry(timerName, cooldownTime, CheckAfter::Wait);
}

}  // namespace Game::Scripts::Infrastructure
