#pragma once
// CounterPop: the countdown digits of the level windows appear by growing from nothing to
// their size with an overshoot, so each new number catches the eye.
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace Game::Scripts::UI {

struct CounterPop {
  static constexpr float kSeconds = 0.5f;

  // Sets the scale to 0 and tweens it to 1 (out-back); unscaled: independent of the time scale.
  static Engine::Tween Play(Engine::Transform* transform, bool unscaled = false);
};

}  // namespace Game::Scripts::UI
