/*
 * Two clocks run side by side here. Tick adds unscaled frame time to the saved record in whole
 * seconds, while the total for analytics is built from stretches of the real-time clock that begin
 * at _sessionStartTime. Initialize must run first: it seeds the total from the record and opens
 * the first stretch, and the roll-up, quitting and disposal each close one.
 */
#include "game/shell/PlayTimeService.h"

#include <charconv>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/PlayerPrefs.h"
#include "framework/core/AnalyticsManager.h"
#include "framework/core/ApplicationEventAgent.h"

namespace Game::Scripts::Infrastructure {
namespace {

float RealTime() { return static_cast<float>(Engine::Time::RealtimeSinceStartup()); }

// The shortest plain decimal that reads back as the same float ("12.5", "60", "10000000"):
// analytics readers take the number after "time:" and need no exponent form.
std::string FloatText(float value) {
  // Fixed notation can be long, as the largest float has 39 digits before the point; 64 characters
  // hold any finite value.
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
  return std::string(text, result.ptr);
}

}  // namespace

PlayTimeService::PlayTimeService(std::shared_ptr<IPlayerProgressService> progressService,
                                 std::shared_ptr<ISaveLoadService> saveLoadService)
    : _progressService(std::move(progressService)), _saveLoadService(std::move(saveLoadService)) {}

void PlayTimeService::Initialize() {
  ORBEX::ApplicationEventAgent::AddQuitHandler({this, &PlayTimeService::OnApplicationQuit});
  _subscribed = true;
  // The total starts from the seconds already in the record, or from 0 when there is none.
  _totalPlayTime = static_cast<float>(GetPlayTime());
  _sessionCount = Engine::PlayerPrefs::GetInt(SESSION_COUNT_KEY, 0);
  StartSession();
}

void PlayTimeService::StartSession() {
  _sessionStartTime = RealTime();
  _lastSaveTime = _sessionStartTime;
  ++_sessionCount;
  Engine::PlayerPrefs::SetInt(SESSION_COUNT_KEY, _sessionCount);
  Engine::PlayerPrefs::Save();
}

void PlayTimeService::Tick() {
  const float delta = Engine::Time::UnscaledDeltaTime();
  _accumulatedTime += delta;
  _timeSinceLastSave += delta;
  const auto progress = _progressService->Progress();
  // A frame of 2.5 s adds 2 to the record and keeps 0.5 for later frames. Without a record nothing
  // is subtracted, so the time waits until one is set.
  if (_accumulatedTime >= 1.0f && progress && progress->GameData) {
    const float whole = std::floor(_accumulatedTime);
    progress->GameData->PlayTime += static_cast<std::int32_t>(whole);
    _accumulatedTime -= whole;
  }
  // Counting comes before saving, so the second that completes the interval is part of the saved
  // record.
  if (_timeSinceLastSave >= SaveInterval) {
    _timeSinceLastSave = 0;
    _saveLoadService->SaveProgress();
  }
  if (RealTime() - _lastSaveTime >= RollUpInterval) {
    // Adding the stretch and restarting it belong together; otherwise the next roll-up or
    // EndSession would count the same time again.
    _totalPlayTime += RealTime() - _sessionStartTime;
    _sessionStartTime = RealTime();
    _lastSaveTime = _sessionStartTime;
  }
}

void PlayTimeService::EndSession() {
  _totalPlayTime += RealTime() - _sessionStartTime;
  _sessionStartTime = RealTime();
}

void PlayTimeService::OnApplicationQuit() {
  // The open stretch is closed first, so the total covers the time since the last roll-up.
  EndSession();
  ORBEX::AnalyticsManager::Log("Total_Playtime", "time:" + FloatText(_totalPlayTime));
  ORBEX::AnalyticsManager::Log("SessionTime", "time:" + FloatText(_sessionStartTime));
}

void PlayTimeService::Dispose() {
  // The handler refers to this object, so it has to be removed before the service goes away.
  if (_subscribed) ORBEX::ApplicationEventAgent::RemoveQuitHandler({this, &PlayTimeService::OnApplicationQuit});
  _subscribed = false;
  EndSession();
}

std::int32_t PlayTimeService::GetPlayTime() const {
  const auto progress = _progressService->Progress();
  return progress && progress->GameData ? progress->GameData->PlayTime : 0;
}

}  // namespace Game::Scripts::Infrastructure
