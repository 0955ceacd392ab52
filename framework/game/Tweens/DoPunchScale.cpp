/*
 * Creates one punch tween from the component's fields, then shapes it with the shared settings.
 */
#include "framework/game/Tweens/DoPunchScale.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"

const bool DoPunchScale::registered = Engine::TypeBuilder<DoPunchScale>("DoPunchScale")
                                          .Base<TweenAnimation>()
                                          .Field("_target", &DoPunchScale::_target)
                                          .Field("_value", &DoPunchScale::_value)
                                          .Field("_vibrato", &DoPunchScale::_vibrato)
                                          .Field("_elasticity", &DoPunchScale::_elasticity)
                                          .Done();

Engine::Tween DoPunchScale::Play() {
  // Leaves before the target is dereferenced; the caller gets an empty handle.
  if (!Require(static_cast<bool>(_target), "_target")) return {};
  // The duration goes in at creation, and ApplyTo then adds the settings that concern the tween as
  // a whole.
  Engine::Tween tween = Engine::Tweens::PunchScale(_target.Get(), _value, _settings.duration, _vibrato, _elasticity);
  return _settings.ApplyTo(tween);
}
