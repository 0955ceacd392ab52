/*
 * Runs a routine from construction until Stop that adds up time between presses and raises the
 * idle event when the period is reached. Reset and RegisterActivity restart the count from
 * outside, the latter also raising the activity event.
 */
#include "framework/game/Additional/TouchActivity.h"

#include "engine/core/Time.h"
#include "framework/game/PointerActivity.h"

namespace Game::Scripts::Additional {

TouchActivity::TouchActivity(float timeForNonActivity,
                             Infrastructure::RootComposition::ICoroutineRunner& coroutineRunner)
    : _coroutineRunner(coroutineRunner), _timeForNonActivity(timeForNonActivity) {
  _useNonActivity = true;
  Start();
}

void TouchActivity::Start() { _coroutine = _coroutineRunner.StartCoroutine(Watch()); }

void TouchActivity::Stop() { _coroutineRunner.StopCoroutine(_coroutine); }

void TouchActivity::Reset() {
  _time = 0;
  _useNonActivity = true;
}

void TouchActivity::RegisterActivity() {
  _time = 0;
  _useNonActivity = true;
  _onActivityRegistered.Invoke();
}

Engine::Routine TouchActivity::Watch() {
  co_await Engine::Wait::FixedStep();
  while (true) {
    if (HasPointerActivity()) {
      _time = 0;
      // A press resumes counting even after RegistryOnNonActivity(false).
      _useNonActivity = true;
      _onActivityRegistered.Invoke();
    }
    if (_useNonActivity) {
      _time += Engine::Time::DeltaTime();
      if (_time >= _timeForNonActivity) {
        // Cleared before the event, so a new period starts and any overshoot is dropped.
        _time = 0;
        _onNonActivity.Invoke();
      }
    }
    co_await Engine::Wait::FixedStep();
  }
}

}  // namespace Game::Scripts::Additional
