/*
 * Builds a world-space move and sets its ease and delay by hand instead of passing it through the
 * settings' ApplyTo.
 */
#include "framework/game/Tweens/MoveToTweenAnimation.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"

const bool MoveToTweenAnimation::registered = Engine::TypeBuilder<MoveToTweenAnimation>("MoveToTweenAnimation")
                                                  .Base<TweenAnimation>()
                                                  .Field("_target", &MoveToTweenAnimation::_target)
                                                  .Field("_destination", &MoveToTweenAnimation::_destination)
                                                  .Done();

Engine::Tween MoveToTweenAnimation::Play() {
  // Both references are needed; the first one missing is logged and an empty handle is returned.
  if (!Require(static_cast<bool>(_target), "_target") || !Require(static_cast<bool>(_destination), "_destination"))
    return {};
  // The destination's position is taken at the call, so later movement of it is not followed.
  return Engine::Tweens::Move(_target.Get(), _destination->Position(), _settings.duration)
      .SetEase(_settings.ease)
      .SetDelay(_settings.delay);
}
