#pragma once
// TweenSequencerItem: one step of a sequencer: an optional pause, then an animation appended
// after everything so far or joined to the element added last.
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/game/Tweens/TweenAnimation.h"

enum class CombineType { Append = 0, Join = 1 };

struct TweenSequencerItem {
  using IsDataStruct = void;

  void Combine(Engine::Sequence& sequence) const;

  CombineType _type = CombineType::Append;
  Engine::Ref<TweenAnimation> _animation;
  float _interval = 0;  // seconds of pause before the animation
};
