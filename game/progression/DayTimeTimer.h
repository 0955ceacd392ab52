#pragma once
// DayTimeTimer: a wall-clock countdown kept in the preference store, so it runs on while the
// game is closed. The start is stored as a UTC instant in round-trip text under
// key prefix + "TimerStartTime" and flushed at once. While it runs, a per-frame routine on the
// runner reports the seconds left and, when none are left, the end.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/game/TimeSpan.h"

namespace Game::Scripts::TimerModule {

class DayTimeTimer {
 public:
  static constexpr const char* StartTimeKey = "TimerStartTime";

  DayTimeTimer(std::string prefsKey, Engine::Behaviour* runner, Infrastructure::RootComposition::TimeSpan duration);

  std::string TimerPrefsKey() const { return _prefsKey + StartTimeKey; }
  // Stores now as the start when none is stored or the last countdown has ended, then runs
  // the per-frame routine; does nothing while the routine runs.
  void StartTimer();
  // Seconds left: 0 with no (readable) start stored; more than the duration when the clock was
  // set back before the start.
  float GetRemainingTime() const;

  Engine::Event<>& OnTimeEnd() { return _onTimeEnd; }
  Engine::Event<float>& OnTimeUpdate() { return _onTimeUpdate; }

 private:
  Engine::Routine Run();

  std::string _prefsKey;
  Engine::Ref<Engine::Behaviour> _runner;
  Infrastructure::RootComposition::TimeSpan _timerTimeSpan;
  bool _running = false;
  float _elapsedTime = 0;
  Engine::Event<> _onTimeEnd;
  Engine::Event<float> _onTimeUpdate;
};

}  // namespace Game::Scripts::TimerModule
