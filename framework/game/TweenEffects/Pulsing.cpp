/*
 * Builds a group of scale pulses and a closing pause as one sequence, which may then repeat as a
 * whole. The resting scale is read once, when the recipe is applied.
 */
#include "framework/game/TweenEffects/Pulsing.h"

#include "engine/scene/FieldCodec.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Additions::TweenEffects::PulsingEffect {

using Fields = Engine::StructFields<Pulsing>;
const bool Pulsing::registered = Fields::Add("count", &Pulsing::count) && Fields::Add("strength", &Pulsing::strength) &&
                                 Fields::Add("duration", &Pulsing::duration) && Fields::Add("delay", &Pulsing::delay) &&
                                 Fields::Add("loop", &Pulsing::loop) && Fields::Add("loopType", &Pulsing::loopType) &&
                                 Fields::Add("ignoreTimescale", &Pulsing::ignoreTimescale);

Engine::Tween Pulsing::Apply(Engine::Transform* transform) {
  Engine::Vector3 scale = transform->LocalScale();
  // The depth keeps its value: a pulse only swells the face the player sees.
  Engine::Vector3 swollen{scale.x + strength, scale.y + strength, scale.z};
  // Each pulse is a swell and a return, so the even count ends at the resting scale. Two pulses in
  // 0.6 seconds make 4 halves of 0.15 each. count must be at least 1, since it divides the
  // duration.
  int halfPulses = 2 * count;
  Engine::Sequence sequence = Engine::Tweens::CreateSequence();
  sequence.Append(
      Engine::Tweens::Scale(transform, swollen, duration / halfPulses).SetLoops(halfPulses, Engine::LoopType::Yoyo));
  sequence.AppendInterval(delay);
  // The pause belongs to the repeated cycle: by default 0.6 + 1.1 = 1.7 seconds.
  if (loop) sequence.SetLoops(-1, loopType);
  return sequence.SetUpdate(ignoreTimescale);
}

}  // namespace Additions::TweenEffects::PulsingEffect
