#pragma once
// TouchActivity: the idle watcher as a plain object on a routine runner, stepped after each
// physics step. Unlike the component it keeps counting after an idle event, so it repeats
// OnNonActivity every period without a press; RegistryOnNonActivity(false) pauses it.
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "framework/game/ICoroutineRunner.h"

namespace Game::Scripts::Additional {

class TouchActivity {
 public:
  TouchActivity(float timeForNonActivity, Infrastructure::RootComposition::ICoroutineRunner& coroutineRunner);
  // The watching routine refers to this object, so it must not outlive it.
  ~TouchActivity() { Stop(); }
  TouchActivity(const TouchActivity&) = delete;
  TouchActivity& operator=(const TouchActivity&) = delete;

  Engine::Event<>& OnActivityRegistered() { return _onActivityRegistered; }
  Engine::Event<>& OnNonActivity() { return _onNonActivity; }
  void Start();
  void Stop();
  void RegistryOnNonActivity(bool useNonActivity) { _useNonActivity = useNonActivity; }
  void SetTimeForNonActivity(float time) { _timeForNonActivity = time; }
  void Reset();
  void RegisterActivity();

 private:
  Engine::Routine Watch();

  Infrastructure::RootComposition::ICoroutineRunner& _coroutineRunner;
  Engine::RoutineHandle _coroutine;
  bool _useNonActivity = true;
  float _timeForNonActivity;
  float _time = 0;
  Engine::Event<> _onActivityRegistered;
  Engine::Event<> _onNonActivity;
};

}  // namespace Game::Scripts::Additional
