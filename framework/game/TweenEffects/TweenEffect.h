#pragma once
// TweenEffect: a reusable recipe of feedback motion; Apply builds a fresh tween of it for the
// given transform. The components that play recipes derive from TweenEffectObject.
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace Additions::TweenEffects {

class TweenEffect {
 public:
  TweenEffect() = default;
  virtual ~TweenEffect() = default;
  virtual Engine::Tween Apply(Engine::Transform* transform) = 0;
};

}  // namespace Additions::TweenEffects
