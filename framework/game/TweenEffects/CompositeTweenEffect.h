#pragma once
// CompositeTweenEffect: one sequence made of the recipes of several effect components, each
// applied to its own component's transform, joined or appended in member order.
#include <vector>

#include "engine/core/Ref.h"
#include "framework/game/TweenEffects/CompositeMode.h"
#include "framework/game/TweenEffects/TweenEffect.h"

namespace Additions::TweenEffects {

class TweenEffectObject;

class CompositeTweenEffect : public TweenEffect {
 public:
  CompositeTweenEffect() = default;
  CompositeTweenEffect(CompositeMode mode, std::vector<Engine::Ref<TweenEffectObject>> effectsByTransform)
      : _effectsByTransform(std::move(effectsByTransform)), _mode(mode) {}

  // The transform is not used: every member animates its own. Throws std::invalid_argument
  // for a mode other than Join and Append.
  Engine::Tween Apply(Engine::Transform* transform) override;
  void RebakeTweens();
  // Stops every member at once, last member first.
  void Stop();

 private:
  std::vector<Engine::Ref<TweenEffectObject>> _effectsByTransform;
  CompositeMode _mode = CompositeMode::Unknown;
};

}  // namespace Additions::TweenEffects
