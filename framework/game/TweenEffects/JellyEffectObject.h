#pragma once
// JellyEffectObject: squeezes its own object like jelly. Stopping at once puts back the scale
// the object had when the component was made, so squeezes never leave it deformed.
#include "engine/core/MathTypes.h"
#include "framework/game/TweenEffects/Jelly.h"
#include "framework/game/TweenEffects/TweenEffectObject.h"

namespace Additions::TweenEffects::JellyEffect {

class JellyEffectObject : public TweenEffectObject {
 public:
  Additions::TweenEffects::TweenEffect& TweenEffect() override { return jelly; }
  void BakeValues() override;
  Engine::Tween Play() override;
  void Stop(bool fastStop) override;
  const Jelly& JellyParams() const { return jelly; }
  const Engine::Tween& JellyTween() const { return _jellyTween; }

  Jelly jelly;

 private:
  Engine::Tween _jellyTween;
  bool _isWaitingForKill = false;
  Engine::Vector3 _originScale{1, 1, 1};

  static const bool registered;
};

}  // namespace Additions::TweenEffects::JellyEffect
