/*
 * Creates one scale tween and shapes it with the shared settings.
 */
#include "framework/game/Tweens/DoScale.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"

const bool DoScale::registered = Engine::TypeBuilder<DoScale>("DoScale")
                                     .Base<TweenAnimation>()
                                     .Field("_target", &DoScale::_target)
                                     .Field("_value", &DoScale::_value)
                                     .Done();

Engine::Tween DoScale::Play() {
  if (!Require(static_cast<bool>(_target), "_target")) return {};
  // The end scale is absolute, not a factor: a target at scale 2 with _value 1 shrinks to 1.
  Engine::Tween tween = Engine::Tweens::Scale(_target.Get(), _value, _settings.duration);
  return _settings.ApplyTo(tween);
}
