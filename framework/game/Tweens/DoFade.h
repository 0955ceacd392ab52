#pragma once
// DoFade: fades a sprite's alpha to _value.
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/game/Tweens/TweenAnimation.h"

class DoFade : public TweenAnimation {
 public:
  Engine::Tween Play() override;
  // The alpha fade every fading component builds on.
  static Engine::Tween Fade(Engine::SpriteRenderer* target, float alpha, float duration);

  Engine::Ref<Engine::SpriteRenderer> _target;
  float _value = 0;

 private:
  static const bool registered;
};
