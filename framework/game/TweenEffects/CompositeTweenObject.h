#pragma once
// CompositeTweenObject: plays the recipes of other effect components as one tween, together
// or one after another. Its list defaults to every other effect on the same object.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "framework/game/TweenEffects/CompositeTweenEffect.h"
#include "framework/game/TweenEffects/TweenEffectObject.h"

namespace Additions::TweenEffects {

class CompositeTweenObject : public TweenEffectObject {
 public:
  Additions::TweenEffects::TweenEffect& TweenEffect() override { return _effect; }
  void BakeValues() override;
  Engine::Tween Play() override;
  void Stop(bool immediately) override;
  void RebakeComposedTweens() { _effect.RebakeTweens(); }
  // Plays; ends when the tween completes or is killed.
  Engine::Task<> PlayAsync();
  // The edit-time check of the member list (data files run it when they place the object):
  // an empty list takes every other effect on this object; the composite itself is dropped.
  void OnValidate();
  const Engine::Tween& CurrentTween() const { return _tween; }

  std::vector<Engine::Ref<TweenEffectObject>> _effects;
  CompositeMode _mode = CompositeMode::Join;

 protected:
  void Awake() override;

 private:
  CompositeTweenEffect _effect;
  Engine::Tween _tween;

  static const bool registered;
};

}  // namespace Additions::TweenEffects
