/*
 * Turns the jelly settings into a sequence of shrinking squeezes followed by a release. With the
 * default times it lasts 0.3 + 0.15 = 0.45 seconds.
 */
#include "framework/game/TweenEffects/Jelly.h"

#include "engine/scene/FieldCodec.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Additions::TweenEffects::JellyEffect {

using Fields = Engine::StructFields<Jelly>;
const bool Jelly::registered = Fields::Add("squeezeStrength", &Jelly::squeezeStrength) &&
                               Fields::Add("power", &Jelly::power) && Fields::Add("squeezeTime", &Jelly::squeezeTime) &&
                               Fields::Add("releaseTime", &Jelly::releaseTime) && Fields::Add("ease", &Jelly::ease) &&
                               Fields::Add("ignoreTimescale", &Jelly::ignoreTimescale);

Engine::Tween Jelly::Apply(Engine::Transform* transform) {
  Engine::Vector3 origin = transform->LocalScale();
  // squeezeTime covers all squeezes together: 0.3 seconds over 3 squeezes gives 0.1 each. With a
  // power of 0 the loop is skipped and the release alone remains.
  float step = squeezeTime / static_cast<float>(power);
  Engine::Sequence sequence = Engine::Tweens::CreateSequence();
  for (int k = 1; k <= power; ++k) {
    // Odd squeezes widen x and flatten y, even ones do the reverse. From scale 1 with strength
    // 0.1, x goes to 1.1, 0.95, 1.033 and y to 0.9, 1.05, 0.967.
    float sign = k % 2 == 1 ? 1.0f : -1.0f;
    float share = 1.0f / static_cast<float>(k);
    sequence.Append(Engine::Tweens::ScaleX(transform, origin.x + sign * squeezeStrength.x * share, step).SetEase(ease));
    sequence.Join(Engine::Tweens::ScaleY(transform, origin.y - sign * squeezeStrength.y * share, step).SetEase(ease));
  }
  sequence.Append(Engine::Tweens::Scale(transform, origin, releaseTime).SetEase(ease));
  return sequence.SetUpdate(ignoreTimescale);
}

}  // namespace Additions::TweenEffects::JellyEffect
