/*
 * Turns the stored spin settings into a looping tween and exposes those settings as data fields by
 * name.
 */
#include "framework/game/TweenEffects/Rotation.h"

#include "engine/scene/FieldCodec.h"
#include "engine/tween/TransformTweens.h"

namespace Additions::TweenEffects::RotationEffect {

using Fields = Engine::StructFields<Rotation>;
const bool Rotation::registered = Fields::Add("duration", &Rotation::duration) &&
                                  Fields::Add("rotationAxis", &Rotation::rotationAxis) &&
                                  Fields::Add("ignoreTimescale", &Rotation::ignoreTimescale);

Engine::Tween Rotation::Apply(Engine::Transform* transform) {
  // With axis (0, 0, 1) the end value is (0, 0, 360), one whole turn, so the jump back at each
  // restart cannot be seen.
  return Engine::Tweens::Rotate(transform, rotationAxis * 360.0f, duration, Engine::RotateMode::FastBeyond360)
      .SetEase(Engine::Ease::Linear)
      .SetLoops(-1, Engine::LoopType::Restart)
      .SetUpdate(ignoreTimescale);
}

}  // namespace Additions::TweenEffects::RotationEffect
