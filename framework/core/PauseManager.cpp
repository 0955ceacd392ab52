/*
 * Holds one shared pause state and applies it to the time scale, the audio and the subscribed
 * handlers. The game enters through SetPause and the application through OnApplicationPause, and
 * both end in ApplyPauseState, which acts only on a change. StaticAwake must have run before
 * application signals arrive here.
 */
#include "framework/core/PauseManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "framework/core/AdsInterop.h"
#include "framework/core/ApplicationEventAgent.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/ORBEXDebug.h"
#include "framework/core/ORBEXSettings.h"
#include "framework/core/StartupHooks.h"

namespace ORBEX {
namespace {

using Utility::ORBEXDebug;
using Utility::ORBEXDebugExtensions;

struct State {
  SafeEvent<void(bool)> pauseEvent;
  bool pauseState = false;
  bool allowAppPause = true;
};

State& S() {
  static State state;
  return state;
}

const bool resetWithRuntime = [] {
  // Replacing the whole state drops the handlers as well as both flags, so nothing carries over
  // into the next runtime.
  Engine::Runtime::AddResetHook([] { S() = State{}; });
  return true;
}();

const bool hook = StartupHooks::Register(StartupPhase::AfterSceneLoad, "PauseManager.StaticAwake",
                                         &PauseManager::StaticAwake);

// Whatever sets the time scale during a pause is overruled at the next physics step.
Engine::Routine UpdateTimeScale() {
  while (S().pauseState) {
    Engine::Time::SetTimeScale(0);
    co_await Engine::Wait::FixedStep();
  }
}

}  // namespace

void PauseManager::AddPauseHandler(SafeEvent<void(bool)>::Handler handler) { S().pauseEvent += std::move(handler); }
void PauseManager::RemovePauseHandler(const SafeEvent<void(bool)>::Handler& handler) { S().pauseEvent -= handler; }
bool PauseManager::IsPaused() { return S().pauseState; }
bool PauseManager::AllowAppPause() { return S().allowAppPause; }
void PauseManager::TogglePause() { SetPause(!S().pauseState); }

void PauseManager::SetPause(bool pause) {
  State& s = S();
  // Equality means the lock has to flip: SetPause(true) while application pauses are allowed locks
  // them, and SetPause(false) while they are locked allows them again. A repeated call finds the
  // values unequal and logs nothing.
  if (pause == s.allowAppPause) {
    s.allowAppPause = !pause;
    ORBEXDebugExtensions::Log(ORBEXDebug::SceneLoader, std::string("App pause ") + (pause ? "locked" : "unlocked"));
  }
  // Runs even when the lock did not change, so SetPause(false) also ends a pause that the
  // application started.
  ApplyPauseState(pause);
}

void PauseManager::ApplyPauseState(bool newState) {
  State& s = S();
  if (newState == s.pauseState) return;
  // Must be set before the coroutine starts, because its loop runs only while this flag is true.
  s.pauseState = newState;
  Engine::Time::SetTimeScale(newState ? 0.0f : 1.0f);
  Engine::AudioListener::SetPause(newState);
  if (newState) CoroutineHandler::Start(UpdateTimeScale());
  s.pauseEvent.Invoke(newState);
}

void PauseManager::StaticAwake() {
  AwakeStatic::Done();
  ApplicationEventAgent::AddPauseHandler(&PauseManager::OnApplicationPause);
}

void PauseManager::OnApplicationPause(bool appPause) {
  // While the game holds its own pause, a return from the background is dropped here and so cannot
  // resume it.
  if (!S().allowAppPause || ADS::Core::AdsInterop::isFullscreenAdVisible()) return;
  ORBEXDebugExtensions::Log(ORBEXDebug::SceneLoader,
                            std::string("App pause changed to ") + (appPause ? "True" : "False") +
                                " (the application was sent to or brought back from the background)");
  ApplyPauseState(appPause);
}

}  // namespace ORBEX
