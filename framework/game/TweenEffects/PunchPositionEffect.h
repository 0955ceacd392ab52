#pragma once
// PunchPositionEffect: plays a position punch on its own object, at enable when asked.
#include "framework/game/TweenEffects/CycleStoppableTween.h"
#include "framework/game/TweenEffects/PunchPosition.h"
#include "framework/game/TweenEffects/TweenEffectObject.h"

namespace Additions::TweenEffects {

class PunchPositionEffect : public TweenEffectObject {
 public:
  Additions::TweenEffects::TweenEffect& TweenEffect() override { return _settings; }
  Engine::Tween Play() override;
  void Stop(bool fastStop) override;
  const Engine::Tween& CurrentTween() const { return _tween.Tween(); }

  bool _playOnAwake = false;
  PunchPosition _settings;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  CycleStoppableTween _tween;

  static const bool registered;
};

}  // namespace Additions::TweenEffects
