#pragma once
// Jump: a hop by `_jumpVector` and back in two yoyo cycles of `_duration`. The move is
// blendable, so it adds to whatever else moves the object and ends where it started.
#include "engine/core/MathTypes.h"
#include "engine/tween/Ease.h"
#include "framework/game/TweenEffects/TweenEffect.h"

namespace Game::Scripts::Game::Common::Fun::TweenEffects::JumpEffect {

class Jump : public Additions::TweenEffects::TweenEffect {
 public:
  using IsDataStruct = void;

  Jump() = default;
  Jump(Engine::Vector3 jumpVector, float duration) : _jumpVector(jumpVector), _duration(duration) {}

  Engine::Tween Apply(Engine::Transform* transform) override;

  Engine::Vector3 _jumpVector{0, 0.5f, 0};
  float _duration = 0.25f;
  Engine::Ease _ease = Engine::Ease::InSine;

 private:
  static const bool registered;
};

}  // namespace Game::Scripts::Game::Common::Fun::TweenEffects::JumpEffect
