/*
 * Turns two transforms into one move tween and hands it to the shared settings.
 */
#include "framework/game/Tweens/DoMove.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"

const bool DoMove::registered = Engine::TypeBuilder<DoMove>("DoMove")
                                    .Base<TweenAnimation>()
                                    .Field("_target", &DoMove::_target)
                                    .Field("_destination", &DoMove::_destination)
                                    .Field("_isLocalMove", &DoMove::_isLocalMove)
                                    .Done();

Engine::Tween DoMove::Play() {
  // The check stops at the first missing reference, so with both unset only _target is logged.
  if (!Require(static_cast<bool>(_target), "_target") || !Require(static_cast<bool>(_destination), "_destination"))
    return {};
  // The destination is read once, here; moving it later does not redirect the tween. A local move
  // copies its local position, which is relative to the destination's own parent.
  Engine::Tween tween = _isLocalMove
                            ? Engine::Tweens::LocalMove(_target.Get(), _destination->LocalPosition(),
                                                        _settings.duration)
                            : Engine::Tweens::Move(_target.Get(), _destination->Position(), _settings.duration);
  return _settings.ApplyTo(tween);
}
