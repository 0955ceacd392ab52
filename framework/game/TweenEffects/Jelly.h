#pragma once
// Jelly: `power` alternating squeezes of x against y that shrink as 1, 1/2, 1/3 ..., then a
// release back to the scale read when the recipe is applied.
#include "engine/core/MathTypes.h"
#include "engine/tween/Ease.h"
#include "framework/game/TweenEffects/TweenEffect.h"

namespace Additions::TweenEffects::JellyEffect {

class Jelly : public TweenEffect {
 public:
  using IsDataStruct = void;

  Jelly() = default;
  Jelly(Engine::Vector2 squeezeStrength, float squeezeTime, float releaseTime, int power)
      : squeezeStrength(squeezeStrength), power(power), squeezeTime(squeezeTime), releaseTime(releaseTime) {}

  Engine::Tween Apply(Engine::Transform* transform) override;

  Engine::Vector2 SqueezeStrength() const { return squeezeStrength; }
  float SqueezeTime() const { return squeezeTime; }
  float ReleaseTime() const { return releaseTime; }
  int Power() const { return power; }

  Engine::Vector2 squeezeStrength{0.1f, 0.1f};
  int power = 3;
  float squeezeTime = 0.3f;
  float releaseTime = 0.15f;
  Engine::Ease ease = Engine::Ease::InOutCubic;
  bool ignoreTimescale = false;

 private:
  static const bool registered;
};

}  // namespace Additions::TweenEffects::JellyEffect
