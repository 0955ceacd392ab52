#pragma once
// Shortcuts that squeeze a transform like jelly without a component.
#include "framework/game/TweenEffects/Jelly.h"

namespace Additions::TweenEffects::JellyEffect {

class JellyEffectExtensions {
 public:
  static Engine::Tween DoJelly(Engine::Transform* transform, Engine::Vector2 squeezeStrength, float squeezeTime,
                               float releaseTime, int power) {
    Jelly jelly(squeezeStrength, squeezeTime, releaseTime, power);
    return jelly.Apply(transform);
  }
  static Engine::Tween DoJelly(Engine::Transform* transform, Jelly& jelly) { return jelly.Apply(transform); }
};

}  // namespace Additions::TweenEffects::JellyEffect
