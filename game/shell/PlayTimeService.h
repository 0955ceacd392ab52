#pragma once
// PlayTimeService: counts play time into GameData.PlayTime in unscaled time (paused games and
// every scene count), saves the progress every 10 s of it, keeps the number of sessions in
// the preference "SessionCount", and on quit reports "Total_Playtime" and "SessionTime" to
// analytics. One session per process: the initialise step starts it.
#include <cstdint>
#include <memory>

#include "engine/di/ServiceSteps.h"
#include "game/shell/IPlayTimeService.h"
#include "game/shell/IPlayerProgressService.h"
#include "game/shell/ISaveLoadService.h"

namespace Game::Scripts::Infrastructure {

class PlayTimeService final : public IPlayTimeService,
                              public Engine::IInitializable,
                              public Engine::ITickable,
                              public Engine::IDisposable {
 public:
  static constexpr const char* SESSION_COUNT_KEY = "SessionCount";
  static constexpr float SaveInterval = 10.0f;    // s of play between progress saves
  static constexpr float RollUpInterval = 60.0f;  // real s between roll-ups of the total

  PlayTimeService(std::shared_ptr<IPlayerProgressService> progressService,
                  std::shared_ptr<ISaveLoadService> saveLoadService);

  void Initialize() override;
  void Tick() override;
  void Dispose() override;
  std::int32_t GetPlayTime() const override;

 private:
  void StartSession();
  void EndSession();
  void OnApplicationQuit();

  std::shared_ptr<IPlayerProgressService> _progressService;
  std::shared_ptr<ISaveLoadService> _saveLoadService;
  float _accumulatedTime = 0;    // s not yet counted into PlayTime
  float _timeSinceLastSave = 0;  // s
  float _sessionStartTime = 0;   // real-time clock, s since the application started
  float _totalPlayTime = 0;      // s
  float _lastSaveTime = 0;       // real-time clock at the last roll-up
  std::int32_t _sessionCount = 0;
  bool _subscribed = false;
};

}  // namespace Game::Scripts::Infrastructure
