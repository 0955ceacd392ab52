/*
 * Keeps a transform moving by chaining short tweens: each completed leg picks a new destination
 * and starts the next. Awake must store the transform before OnEnable plays the first leg.
 * Disabling kills the current leg, which also breaks the chain, and enabling starts a new one from
 * wherever the object stands.
 */
#include "framework/game/Tweens/FloatingTransform.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "framework/game/TweenHandleExtensions.h"

namespace Roamfield::Components::Tweens {

namespace {
const bool typeNames = Engine::EnumNames<FloatingType>::Register(
    {{FloatingType::None, "None"}, {FloatingType::Random, "Random"}, {FloatingType::UpDown, "UpDown"}});
}

const bool FloatingTransform::registered = Engine::TypeBuilder<FloatingTransform>("FloatingTransform")
                                               .Base<Engine::Behaviour>()
                                               .Field("_floatingType", &FloatingTransform::_floatingType)
                                               .Field("_radius", &FloatingTransform::_radius)
                                               .Field("_speed", &FloatingTransform::_speed)
                                               .Field("_ease", &FloatingTransform::_ease)
                                               .Field("_useUnscaledTime", &FloatingTransform::_useUnscaledTime)
                                               .Field("_ignoreX", &FloatingTransform::_ignoreX)
                                               .Field("_ignoreY", &FloatingTransform::_ignoreY)
                                               .Field("_ignoreZ", &FloatingTransform::_ignoreZ)
                                               .Done();

// The sine lies between -1 and 1, so the starting height stays within the radius: with _radius
// 0.5, x = 0 starts at 0 and x = 1.57 at about 0.5.
void FloatingTransform::Awake() {
  _transform = Engine::Ref<Engine::Transform>(GetTransform());
  // Neighbours along x start at different heights, so a row of them does not bob in step.
  if (_floatingType == FloatingType::UpDown)
    _transform->SetLocalPosition({0, _radius * std::sin(_transform->Position().x), 0});
}

void FloatingTransform::OnEnable() { Play(); }

// Killing without completing matters here, since a completion would call Play() and start another
// leg.
void FloatingTransform::OnDisable() { TweenHandleExtensions::KillIfValid(_tween); }

// In UpDown mode each call flips the direction, so it must be called just once per leg.
Engine::Vector3 FloatingTransform::NextDestination() {
  Engine::Vector3 local = _transform->LocalPosition();
  switch (_floatingType) {
    case FloatingType::UpDown:
      // The flag starts false, so the first leg rises. It is kept while disabled: an object
      // stopped on its way up heads down when enabled again.
      _isGoingToMax = !_isGoingToMax;
      return {local.x, _isGoingToMax ? _radius : -_radius, local.z};
    case FloatingType::Random: {
      auto pick = [this](bool ignored, float current) {
        // An ignored axis keeps its current value, so the leg does not move along it.
        return ignored ? current : Engine::Random::Range(-_radius, _radius);
      };
      return {pick(_ignoreX, local.x), pick(_ignoreY, local.y), pick(_ignoreZ, local.z)};
    }
    case FloatingType::None: break;
  }
  return {0, 0, 0};
}

void FloatingTransform::Play() {
  if (!_transform) return;
  Engine::Ref<FloatingTransform> self(this);
  // With SetSpeedBased, the third argument is a speed and not a duration: at _speed 1 a swing from
  // -0.5 to 0.5 takes 1 s, and a shorter first leg takes less.
  _tween = Engine::Tweens::LocalMove(_transform.Get(), NextDestination(), _speed)
               .SetSpeedBased(true)
               .SetEase(_ease)
               .SetUpdate(_useUnscaledTime)
               .OnComplete([self] {
                 // The component may be gone when the leg ends, so the reference is tested before
                 // the next leg starts.
                 if (self) self->Play();
               });
}

}  // namespace Roamfield::Components::Tweens
