#pragma once
// PauseManager: the game pause (time scale 0 and every sound paused). The game's own pause
// locks out the application's pause signals until the game resumes itself; an application
// signal while a fullscreen ad shows is ignored.
#include "framework/core/SafeEvent.h"

namespace ORBEX {

class PauseManager {
 public:
  static void AddPauseHandler(SafeEvent<void(bool)>::Handler handler);
  static void RemovePauseHandler(const SafeEvent<void(bool)>::Handler& handler);
  static void SetPause(bool pause);
  static void TogglePause();
  static bool IsPaused();
  static bool AllowAppPause();
  // The after-scene start-up hook: listens to the application's pause signals.
  static void StaticAwake();
  static void OnApplicationPause(bool appPause);
  static void ApplyPauseState(bool newState);
};

}  // namespace ORBEX
