#pragma once
// DoMove: moves the target to the destination's position, local or world.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/game/Tweens/TweenAnimation.h"

class DoMove : public TweenAnimation {
 public:
  Engine::Tween Play() override;

  Engine::Ref<Engine::Transform> _target;
  Engine::Ref<Engine::Transform> _destination;
  bool _isLocalMove = true;

 private:
  static const bool registered;
};
