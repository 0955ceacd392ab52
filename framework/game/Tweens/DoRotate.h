/*
 * Declares the component whose Play() turns these fields into a rotation tween; the base class
 * calls it at start when _playOnAwake is set.
 */
#pragma once
// DoRotate: turns the target to the Euler angles _value.
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "framework/game/Tweens/TweenAnimation.h"

class DoRotate : public TweenAnimation {
 public:
  Engine::Tween Play() override;

  Engine::Ref<Engine::Transform> _target;
  Engine::Vector3 _value{0, 0, 0};
  Engine::RotateMode _mode = Engine::RotateMode::Fast;

 private:
  static const bool registered;
};
