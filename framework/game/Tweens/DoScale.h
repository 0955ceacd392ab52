#pragma once
// DoScale: scales the target uniformly to _value.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/game/Tweens/TweenAnimation.h"

class DoScale : public TweenAnimation {
 public:
  Engine::Tween Play() override;

  Engine::Ref<Engine::Transform> _target;
  float _value = 1;

 private:
  static const bool registered;
};
