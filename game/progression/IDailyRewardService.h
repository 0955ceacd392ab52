#pragma once
// IDailyRewardService: the progress-based daily reward: the day reached (0 to 5, kept in the
// progress record) and a named time track of the config's length that says when the next day
// may be taken.
#include <cstdint>
#include <memory>

#include "framework/game/TimeSpan.h"
#include "game/shell/IService.h"

namespace Game::Scripts::Infrastructure {

class DailyRewardConfig;

class IDailyRewardService : public IService {
 public:
  virtual std::shared_ptr<DailyRewardConfig> GetDailyRewardConfig() = 0;
  virtual std::int32_t GetCurrentDay() = 0;
  // The next day, back to the first after the sixth; the wait starts over and the record is saved.
  virtual void AddDay() = 0;
  virtual bool CheckRewardIsReady() = 0;
  virtual RootComposition::TimeSpan GetPassedTime() = 0;
};

}  // namespace Game::Scripts::Infrastructure
