/*
 * Keeps the settings of a position punch as public fields with defaults, and Apply builds a tween
 * from them without changing them.
 */
#pragma once
// PunchPosition: a position punch that springs back, optionally looping.
#include "engine/core/MathTypes.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"
#include "framework/game/TweenEffects/TweenEffect.h"

namespace Additions::TweenEffects {

class PunchPosition : public TweenEffect {
 public:
  using IsDataStruct = void;

  Engine::Tween Apply(Engine::Transform* transform) override;

  float _duration = 0.5f;
  Engine::Vector3 _punch{0, 0, 15};
  Engine::Ease _ease = Engine::Ease::OutSine;
  float _elasticity = 1;
  int _vibrato = 1;
  bool _loop = false;
  // Read by Apply when _loop is set, and ignored otherwise.
  Engine::LoopType _loopType = Engine::LoopType::Restart;
  // Passed to the tween's SetUpdate for looping and single punches alike.
  bool ignoreTimescale = false;

 private:
  static const bool registered;
};

}  // namespace Additions::TweenEffects
