#pragma once
// ITimeTrackService: named wall-clock cooldowns kept as start instants in the progress
// record, so they survive restarts. When a cooldown is (re)started the service waits out
// the rest in game time and fires TimeTrackCompletedSignal once it finds it expired. A name
// that is not tracked is logged and the call does nothing (false, or a zero span).
#include <string>

#include "framework/game/TimeSpan.h"
#include "game/shell/IService.h"

namespace Game::Scripts::Infrastructure {

class ITimeTrackService : public IService {
 public:
  using TimeSpan = RootComposition::TimeSpan;

  // Adds the timer when it is new: started now, or already expired with initActivity.
  // An existing timer keeps its start. Then checks it for expiry.
  virtual void InitOrAddTimer(const std::string& timerName, TimeSpan cooldownTime, bool initActivity) = 0;
  // True once the cooldown has passed since the timer's start.
  virtual bool CheckCooldown(const std::string& timerName, TimeSpan cooldownTime) = 0;
  // Restarts a tracked timer now, then checks it for expiry.
  virtual void RefreshTime(const std::string& timerName, TimeSpan cooldownTime) = 0;
  virtual void Remove(const std::string& timerName) = 0;
  virtual TimeSpan GetPassedTime(const std::string& timerName) = 0;
  // Starts the timer now, adding it when missing, then checks it for expiry.
  virtual void ResetTimer(const std::string& timerName, TimeSpan cooldownTime) = 0;
};

}  // namespace Game::Scripts::Infrastructure
