#pragma once
// CycleStoppableTween: the tween of a looping effect, which stops either at once (back to
// its start values, and released) or gently, once its current loop cycle has finished. A
// Play while it runs keeps the running tween and cancels a pending gentle stop.
#include <functional>
#include <memory>

#include "engine/tween/Tween.h"

namespace Additions::TweenEffects {

class CycleStoppableTween {
 public:
  Engine::Tween Play(const std::function<Engine::Tween()>& make);
  void Stop(bool fastStop);
  const Engine::Tween& Tween() const { return _state->tween; }
  bool IsWaitingForKill() const { return _state->isWaitingForKill; }
  bool IsPlaying() const { return _state->tween.IsActive() && _state->tween.IsPlaying(); }

 private:
  struct State {
    Engine::Tween tween;
    bool isWaitingForKill = false;
  };
  static void StopNow(State& state);

  // Shared with the step callbacks, which may run after the owner is gone.
  std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Additions::TweenEffects
