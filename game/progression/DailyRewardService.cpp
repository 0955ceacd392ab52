/*
 * Keeps the count of claimed days in the progress record and the wait between claims in a named
 * time track. Each operation looks the config up anew, and the queries fall back to zero or false
 * when it is absent. A caller asks CheckRewardIsReady first and then calls AddDay, which moves the
 * day on, restarts the wait and saves.
 */
#include "game/progression/DailyRewardService.h"

#include <chrono>
#include <stdexcept>

#include "game/progression/DailyRewardConfig.h"
#include "game/shell/IPlayerProgressService.h"
#include "game/shell/ISaveLoadService.h"
#include "game/shell/IStaticDataService.h"
#include "game/shell/ITimeTrackService.h"
#include "game/shell/PlayerProgress.h"

namespace Game::Scripts::Infrastructure {

DailyRewardService::DailyRewardService(std::shared_ptr<IPlayerProgressService> progressService,
                                       std::shared_ptr<IStaticDataService> staticDataService,
                                       std::shared_ptr<ITimeTrackService> timeTrackService,
                                       std::shared_ptr<ISaveLoadService> saveLoadService)
    : _progressService(std::move(progressService)), _staticDataService(std::move(staticDataService)),
      _timeTrackService(std::move(timeTrackService)), _saveLoadService(std::move(saveLoadService)) {}

void DailyRewardService::Initialize() {
  // Both checks come before EnsureTimer, which would skip a missing config silently.
  if (!_staticDataService || !_staticDataService->Configs()) throw std::runtime_error("Configs");
  if (!_staticDataService->Configs()->DailyRewardConfig) throw std::runtime_error("DailyRewardConfig");
  EnsureTimer();
}

std::shared_ptr<DailyRewardConfig> DailyRewardService::GetDailyRewardConfig() {
  const auto configs = _staticDataService ? _staticDataService->Configs() : nullptr;
  return configs ? configs->DailyRewardConfig : nullptr;
}

RootComposition::TimeSpan DailyRewardService::RefreshTime() {
  const auto config = GetDailyRewardConfig();
  // The config gives whole hours; without a config the span is zero.
  return std::chrono::duration_cast<RootComposition::TimeSpan>(std::chrono::hours(config ? config->RefreshTime : 0));
}

void DailyRewardService::EnsureTimer() {
  // Calling this again is harmless to a running wait: a track that already exists keeps its
  // progress.
  if (const auto config = GetDailyRewardConfig())
    _timeTrackService->InitOrAddTimer(config->TimerName, RefreshTime(), true);
}

std::int32_t DailyRewardService::GetCurrentDay() {
  const auto progress = _progressService->Progress();
  // Zero means either that no day has been taken yet or that there is no record to read.
  return progress && progress->DailyRewardData ? progress->DailyRewardData->CountDay : 0;
}

void DailyRewardService::AddDay() {
  const auto config = GetDailyRewardConfig();
  const auto progress = _progressService->Progress();
  // Everything needed is checked before the first change, so a missing piece leaves the day, the
  // track and the save untouched.
  if (!config || !progress || !progress->DailyRewardData) return;
  EnsureTimer();
  std::int32_t& day = progress->DailyRewardData->CountDay;
  // The count runs from 0 to kLastDay: 4 becomes 5, and 5 becomes 0. The reference writes straight
  // into the progress record.
  day = day + 1 > kLastDay ? 0 : day + 1;
  _timeTrackService->RefreshTime(config->TimerName, RefreshTime());
  // Saving comes last, after both the day and the track have changed.
  _saveLoadService->SaveProgress();
}

bool DailyRewardService::CheckRewardIsReady() {
  const auto config = GetDailyRewardConfig();
  return config && _timeTrackService->CheckCooldown(config->TimerName, RefreshTime());
}

RootComposition::TimeSpan DailyRewardService::GetPassedTime() {
  const auto config = GetDailyRewardConfig();
  return config ? _timeTrackService->GetPassedTime(config->TimerName) : RootComposition::TimeSpan{};
}

}  // namespace Game::Scripts::Infrastructure
