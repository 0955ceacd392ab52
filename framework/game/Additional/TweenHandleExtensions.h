#pragma once
// The game's second set of tween-handle helpers: a kill that may complete first, a complete,
// and a spin made of two chained half-turns.
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "framework/game/TweenHandleExtensions.h"

namespace Game::Scripts::Additional::Extensions {

class TweenHandleExtensions {
 public:
  static void KillIfValid(const Engine::Tween& tween, bool complete) {
    if (::TweenHandleExtensions::IsValid(tween)) tween.Kill(complete);
  }
  static void CompleteIfValid(const Engine::Tween& tween) {
    if (::TweenHandleExtensions::IsValid(tween)) tween.Complete();
  }
  // Half a clockwise turn about the local z axis in time / 2; when it completes an identical
  // half-turn follows (that one chains nothing). Returns the first half.
  static Engine::Tween DORotateAround(Engine::Transform* transform, float time) {
    Engine::Ref<Engine::Transform> target(transform);
    Engine::Tween first = HalfTurn(transform, time);
    first.OnComplete([target, time] {
      if (target) HalfTurn(target.Get(), time);
    });
    return first;
  }

 private:
  static Engine::Tween HalfTurn(Engine::Transform* transform, float time) {
    return Engine::Tweens::LocalRotate(transform, {0, 0, -180}, time * 0.5f, Engine::RotateMode::LocalAxisAdd)
        .SetEase(Engine::Ease::Linear);
  }
};

}  // namespace Game::Scripts::Additional::Extensions
