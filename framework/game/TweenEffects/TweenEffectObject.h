#pragma once
// TweenEffectObject: a component that owns one recipe, plays it on its own transform and
// stops it. At creation it bakes whatever the recipe needs from the object (BakeValues),
// then runs its own start-up (OnAwake).
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "framework/game/TweenEffects/TweenEffect.h"

namespace Additions::TweenEffects {

class TweenEffectObject : public Engine::Behaviour {
 public:
  virtual Additions::TweenEffects::TweenEffect& TweenEffect() = 0;
  virtual Engine::Tween Play() = 0;
  virtual void OnAwake() {}
  virtual void BakeValues() {}
  // immediately: stop now; otherwise let the current cycle finish where the effect allows it.
  virtual void Stop(bool immediately) = 0;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override {
    BakeValues();
    OnAwake();
  }

 private:
  static const bool registered;
};

}  // namespace Additions::TweenEffects
