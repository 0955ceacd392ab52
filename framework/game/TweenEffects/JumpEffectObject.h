#pragma once
// JumpEffectObject: hops its own object with the jump recipe; hops started together add up.
#include "framework/game/TweenEffects/Jump.h"
#include "framework/game/TweenEffects/TweenEffectObject.h"

namespace Additions::TweenEffects::JumpEffect {

class JumpEffectObject : public TweenEffectObject {
 public:
  Additions::TweenEffects::TweenEffect& TweenEffect() override { return _jump; }
  Engine::Tween Play() override;
  // Back to where the hop began, then forgotten.
  void Stop(bool immediately) override;
  const Engine::Tween& CurrentTween() const { return _tween; }

  Game::Scripts::Game::Common::Fun::TweenEffects::JumpEffect::Jump _jump;

 private:
  Engine::Tween _tween;

  static const bool registered;
};

}  // namespace Additions::TweenEffects::JumpEffect
