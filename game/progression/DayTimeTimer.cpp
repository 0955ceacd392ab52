/*
 * Works out the time left from a stored start instant instead of counting down. StartTimer stores
 * the start when needed and launches Run, which recomputes the rest each frame, reports it and
 * stops at zero.
 */
#include "game/progression/DayTimeTimer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/DateTime.h"
#include "engine/scene/PlayerPrefs.h"

namespace Game::Scripts::TimerModule {

using Engine::DateTime;
using Engine::PlayerPrefs;

DayTimeTimer::DayTimeTimer(std::string prefsKey, Engine::Behaviour* runner,
                           Infrastructure::RootComposition::TimeSpan duration)
    : _prefsKey(std::move(prefsKey)), _runner(runner), _timerTimeSpan(duration) {}

float DayTimeTimer::GetRemainingTime() const {
  if (!PlayerPrefs::HasKey(TimerPrefsKey())) return 0;
  const std::string stored = PlayerPrefs::GetString(TimerPrefsKey());
  DateTime start;
  if (!DateTime::TryParseRoundTrip(stored, start)) {
    Engine::Log::Error("DayTimeTimer: the stored start '" + stored + "' under " + TimerPrefsKey() +
                       " is unreadable; the countdown counts as ended");
    return 0;
  }
  // UtcNow is subtracted below, so both instants must be on the same scale.
  if (start.Kind() != Engine::DateTimeKind::Utc) start = start.ToUniversalTime();
  // With a 24-hour duration and a start 23 hours ago, one hour of ticks is left, returned as 3600
  // seconds.
  const std::int64_t left = _timerTimeSpan.count() - (DateTime::UtcNow().Ticks() - start.Ticks());
  return std::max(static_cast<float>(static_cast<double>(left) / DateTime::TicksPerSecond), 0.0f);
}

void DayTimeTimer::StartTimer() {
  if (_running) return;
  // An unreadable start also gives 0 here, so it is replaced by a fresh one.
  if (!PlayerPrefs::HasKey(TimerPrefsKey()) || GetRemainingTime() <= 0) {
    PlayerPrefs::SetString(TimerPrefsKey(), DateTime::UtcNow().ToRoundTripString());
    PlayerPrefs::Save();
  }
  if (!_runner) return;
  _running = true;
  _runner->StartRoutine(Run());
}

Engine::Routine DayTimeTimer::Run() {
  while (true) {
    _elapsedTime = GetRemainingTime();
    _onTimeUpdate.Invoke(_elapsedTime);
    if (_elapsedTime <= 0) {
      // Cleared before the end event so that a listener can call StartTimer again.
      _running = false;
      _onTimeEnd.Invoke();
      co_return;
    }
    co_await Engine::Wait::NextFrame();
  }
}

}  // namespace Game::Scripts::TimerModule
