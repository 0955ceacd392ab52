#pragma once
// DoPunchScale: punches the target's scale by _value and springs back.
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/game/Tweens/TweenAnimation.h"

class DoPunchScale : public TweenAnimation {
 public:
  Engine::Tween Play() override;

  Engine::Ref<Engine::Transform> _target;
  Engine::Vector3 _value{1, 1, 1};
  int _vibrato = 10;
  float _elasticity = 1;

 private:
  static const bool registered;
};
