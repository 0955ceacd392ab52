#pragma once
// Pulsing: `count` scale pulses (x and y grow by `strength`) in `duration` seconds, then a
// pause of `delay` seconds, looping endlessly by default.
#include "engine/tween/TweenCore.h"
#include "framework/game/TweenEffects/TweenEffect.h"

namespace Additions::TweenEffects::PulsingEffect {

class Pulsing : public TweenEffect {
 public:
  using IsDataStruct = void;

  Pulsing() = default;
  Pulsing(int count, float strength, float duration, float delay)
      : count(count), strength(strength), duration(duration), delay(delay) {}

  Engine::Tween Apply(Engine::Transform* transform) override;

  int Count() const { return count; }
  float Strength() const { return strength; }
  float Duration() const { return duration; }
  float Delay() const { return delay; }
  bool Loop() const { return loop; }
  Engine::LoopType LoopType() const { return loopType; }

  int count = 2;
  float strength = 0.1f;
  float duration = 0.6f;
  float delay = 1.1f;
  bool loop = true;
  Engine::LoopType loopType = Engine::LoopType::Restart;
  bool ignoreTimescale = false;

 private:
  static const bool registered;
};

}  // namespace Additions::TweenEffects::PulsingEffect
