#include "framework/game/Tweens/MoveToTweenAnimation.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"

const bool MoveToTweenAnimation::registered = Engine::TypeBuilder<MoveToTweenAnimation>("MoveToTweenAnimation")
                                                  .Base<TweenAnimation>()
                                                  .Field("_target", &MoveToTweenAnimation::_target)
                                                  .Field("_destination", &MoveToTweenAnimation::_destination)
                                                  .Done();

Engine::Tween MoveToTweenAnimation::Play() {
  return Engine::Tweens::Move(_target.Get(), _destination->Position(), _settings.duration)
      .SetEase(_settings.ease)
      .SetDelay(_settings.delay);
}
