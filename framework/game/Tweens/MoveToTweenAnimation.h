#pragma once
// MoveToTweenAnimation: a single world move to the destination; the settings' loops are
// not used, only the ease and the delay.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/game/Tweens/TweenAnimation.h"

class MoveToTweenAnimation : public TweenAnimation {
 public:
  Engine::Tween Play() override;

  Engine::Ref<Engine::Transform> _target;
  Engine::Ref<Engine::Transform> _destination;

 private:
  static const bool registered;
};
