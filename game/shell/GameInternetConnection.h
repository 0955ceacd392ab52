#pragma once
// GameInternetConnection: the connection watchdog. While the game plays online it checks
// the device's internet every checkInterval (real time, a random value of the range) and
// pauses the game (time scale 0, noInternetPanel shown) once the device has been offline
// for pauseDelay; it resumes once the internet has been back for resumeDelay. Resuming,
// and a watchdog destroyed while it paused, put back the time scale it found when it
// paused, so a pause someone else made meanwhile or before is left alone.
// Single play and a scene entered without a connection are never watched.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/game/FloatRange.h"

namespace Game::Scripts {

class GameInternetConnection final : public Engine::Behaviour {
 public:
  DataTypes::FloatRange checkInterval{2, 4};  // s of real time between checks
  float pauseDelay = 2;                       // s offline before the pause
  float resumeDelay = 1;                      // s online before the resume
  Engine::Ref<Engine::GameObject> noInternetPanel;

  bool IsPaused() const { return _isChecking; }
  bool IsOfflineMode() const { return _isOfflineMode; }
  bool IsWatching() const { return _watch.IsRunning(); }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Routine Watch();
  void Pause();
  void Resume();
  void ShowPanel(bool shown);

  bool _isChecking = false;  // the game is paused by this watchdog
  float _noInternetTimer = 0;
  float _hasInternetTimer = 0;
  bool _isOfflineMode = false;
  float _timeScaleBeforePause = 1;
  Engine::RoutineHandle _watch;
};

}  // namespace Game::Scripts
