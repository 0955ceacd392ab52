/*
 * Creates one rotation tween in the chosen mode and shapes it with the shared settings.
 */
#include "framework/game/Tweens/DoRotate.h"

#include "engine/scene/TypeRegistry.h"

const bool DoRotate::registered = Engine::TypeBuilder<DoRotate>("DoRotate")
                                      .Base<TweenAnimation>()
                                      .Field("_target", &DoRotate::_target)
                                      .Field("_value", &DoRotate::_value)
                                      .Field("_mode", &DoRotate::_mode)
                                      .Done();

Engine::Tween DoRotate::Play() {
  // A missing target is logged and gives an empty handle, so no tween is created on a null
  // transform.
  if (!Require(static_cast<bool>(_target), "_target")) return {};
  Engine::Tween tween = Engine::Tweens::Rotate(_target.Get(), _value, _settings.duration, _mode);
  return _settings.ApplyTo(tween);
}
