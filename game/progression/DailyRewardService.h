#pragma once
// DailyRewardService: IDailyRewardService over the progress record's DailyRewardData and the
// config's named time track. Its initialise step makes sure the track exists (expired at once
// on a first start, so day one can be taken); without the config it throws, naming what is
// missing, and the container's boundary logs it.
#include <memory>

#include "engine/di/ServiceSteps.h"
#include "game/progression/IDailyRewardService.h"

namespace Game::Scripts::Infrastructure {

class IPlayerProgressService;
class IStaticDataService;
class ITimeTrackService;
class ISaveLoadService;

class DailyRewardService final : public IDailyRewardService, public Engine::IInitializable {
 public:
  static constexpr std::int32_t kLastDay = 5;

  DailyRewardService(std::shared_ptr<IPlayerProgressService> progressService,
                     std::shared_ptr<IStaticDataService> staticDataService,
                     std::shared_ptr<ITimeTrackService> timeTrackService,
                     std::shared_ptr<ISaveLoadService> saveLoadService);

  void Initialize() override;
  std::shared_ptr<DailyRewardConfig> GetDailyRewardConfig() override;
  std::int32_t GetCurrentDay() override;
  void AddDay() override;
  bool CheckRewardIsReady() override;
  RootComposition::TimeSpan GetPassedTime() override;

 private:
  void EnsureTimer();
  RootComposition::TimeSpan RefreshTime();

  std::shared_ptr<IPlayerProgressService> _progressService;
  std::shared_ptr<IStaticDataService> _staticDataService;
  std::shared_ptr<ITimeTrackService> _timeTrackService;
  std::shared_ptr<ISaveLoadService> _saveLoadService;
};

}  // namespace Game::Scripts::Infrastructure
