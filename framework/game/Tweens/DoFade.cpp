/*
 * Builds an alpha tween from a getter and setter pair, then lets the shared settings shape it when
 * it is played as a component.
 */
#include "framework/game/Tweens/DoFade.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/tween/Tweens.h"

const bool DoFade::registered = Engine::TypeBuilder<DoFade>("DoFade")
                                    .Base<TweenAnimation>()
                                    .Field("_target", &DoFade::_target)
                                    .Field("_value", &DoFade::_value)
                                    .Done();

Engine::Tween DoFade::Fade(Engine::SpriteRenderer* target, float alpha, float duration) {
  auto getAlpha = [](const Engine::SpriteRenderer& r) { return r.GetColor().a; };
  // Rereads the colour on each write and replaces only alpha, so red, green and blue changes made
  // during the fade survive.
  auto setAlpha = [](Engine::SpriteRenderer& r, float a) {
    Engine::Color c = r.GetColor();
    c.a = a;
    r.SetColor(c);
  };
  return Engine::Tweens::On(target, getAlpha, setAlpha, alpha, duration);
}

Engine::Tween DoFade::Play() {
  // An unset target is logged and yields an empty handle.
  if (!Require(static_cast<bool>(_target), "_target")) return {};
  Engine::Tween tween = Fade(_target.Get(), _value, _settings.duration);
  return _settings.ApplyTo(tween);
}
