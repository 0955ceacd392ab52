/*
 * Keeps one looping tween and a flag for a pending gentle stop in a shared state, which the step
 * callback reaches through a weak pointer.
 */
#include "framework/game/TweenEffects/CycleStoppableTween.h"

#include "framework/game/TweenHandleExtensions.h"

namespace Additions::TweenEffects {

Engine::Tween CycleStoppableTween::Play(const std::function<Engine::Tween()>& make) {
  if (IsPlaying()) {
    // The step callback stays attached; with the flag cleared it does nothing when the cycle ends.
    _state->isWaitingForKill = false;
    return _state->tween;
  }
  // Also reached with a paused tween, which is released before a new one is made.
  Stop(true);
  _state->tween = make();
  return _state->tween;
}

void CycleStoppableTween::Stop(bool fastStop) {
  if (!_state->tween.IsActive()) return;
  if (fastStop) {
    StopNow(*_state);
    return;
  }
  _state->isWaitingForKill = true;
  // A strong pointer here would let the tween's callback keep alive the state that holds the
  // tween.
  std::weak_ptr<State> weak = _state;
  Engine::Tween tween = _state->tween;
  tween.OnStepComplete([weak] {
    auto state = weak.lock();
    if (state && state->isWaitingForKill) StopNow(*state);
  });
}

void CycleStoppableTween::StopNow(State& state) {
  state.isWaitingForKill = false;
  // Released rather than left paused at its start: the next Play makes a new tween anyway.
  TweenHandleExtensions::RewindAndKillIfValid(state.tween);
}

}  // namespace Additions::TweenEffects
