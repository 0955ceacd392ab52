#pragma once
// TimeTrackService: the timers live in the progress record's TimeTrackData as UTC ticks of
// their start (changes are saved with the next progress save). "Now" is the wall clock in
// UTC, so moving the time zone or a daylight-saving change shifts no cooldown.
//
// The wait after a (re)start runs as a routine on the coroutine runner, in game time (it
// pauses at time scale 0), and then checks the timer again: a wait that outlived a refresh
// waits again for the rest, one whose timer was removed logs and ends. Waits are never
// cancelled, so several may run for one name and each fires when it finds the timer expired.
// Only a (re)start logs the time left: when game time runs ahead of the wall clock (a headless
// run on the virtual clock), a wait ends early and waits again, up to once a frame near the end.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/di/SignalBus.h"
#include "framework/game/ICoroutineRunner.h"
#include "game/shell/IPlayerProgressService.h"
#include "game/shell/ITimeTrackService.h"

namespace Game::Scripts::Infrastructure {

class TimeTrackService final : public ITimeTrackService {
 public:
  TimeTrackService(std::shared_ptr<IPlayerProgressService> progressService,
                   std::shared_ptr<RootComposition::ICoroutineRunner> coroutineRunner,
                   std::shared_ptr<Engine::SignalBus> signalBus);

  void InitOrAddTimer(const std::string& timerName, TimeSpan cooldownTime, bool initActivity) override;
  bool CheckCooldown(const std::string& timerName, TimeSpan cooldownTime) override;
  void RefreshTime(const std::string& timerName, TimeSpan cooldownTime) override;
  void Remove(const std::string& timerName) override;
  TimeSpan GetPassedTime(const std::string& timerName) override;
  void ResetTimer(const std::string& timerName, TimeSpan cooldownTime) override;

 private:
  std::map<std::string, std::int64_t>& Tracks() const;
  enum class CheckAfter { Start, Wait };
  void CheckExpiry(const std::string& timerName, TimeSpan cooldownTime, CheckAfter after);
  Engine::Routine WaitThenCheck(std::string timerName, TimeSpan cooldownTime, float seconds);
  static void LogMissing(const std::string& timerName);

  std::shared_ptr<IPlayerProgressService> _progressService;
  std::shared_ptr<RootComposition::ICoroutineRunner> _coroutineRunner;
  std::shared_ptr<Engine::SignalBus> _signalBus;
};

}  // namespace Game::Scripts::Infrastructure
