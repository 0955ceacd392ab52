#pragma once
// TweenSettings: the duration, delay, ease and loops an animation component is set up with.
// Applying them to a tween sets its ease, delay and loops (the duration is the maker's).
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"

struct TweenSettings {
  using IsDataStruct = void;

  TweenSettings() = default;
  TweenSettings(float duration, float delay, Engine::Ease ease) : duration(duration), delay(delay), ease(ease) {}

  template <typename T>
  T& ApplyTo(T& tween) const {
    return tween.SetEase(ease).SetDelay(delay).SetLoops(loops, loopType);
  }

  float duration = 0;
  float delay = 0;
  Engine::Ease ease = Engine::Ease::Linear;
  int loops = 1;  // -1: forever
  Engine::LoopType loopType = Engine::LoopType::Restart;
};
