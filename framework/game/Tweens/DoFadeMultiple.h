#pragma once
// DoFadeMultiple: fades several sprites to one alpha together. The settings shape the group
// as a whole: its delay, ease and loops belong to the sequence, not to each fade.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/game/Tweens/TweenAnimation.h"

class DoFadeMultiple : public TweenAnimation {
 public:
  Engine::Tween Play() override;

  float _value = 0;
  std::vector<Engine::Ref<Engine::SpriteRenderer>> _targets;

 private:
  static const bool registered;
};
