/*
 * Registers the punch settings by name and turns them into a tween on the given transform. Nothing
 * about a started tween is kept here, so stopping it is up to whoever holds the returned handle.
 */
#include "framework/game/TweenEffects/PunchPosition.h"

#include "engine/scene/FieldCodec.h"
#include "engine/tween/TransformTweens.h"

namespace Additions::TweenEffects {

using Fields = Engine::StructFields<PunchPosition>;
// The strings are separate from the member names, so renaming a member leaves its registered name
// as it was. The chain also stops at the first Add that returns false.
const bool PunchPosition::registered = Fields::Add("_duration", &PunchPosition::_duration) &&
                                       Fields::Add("_punch", &PunchPosition::_punch) &&
                                       Fields::Add("_ease", &PunchPosition::_ease) &&
                                       Fields::Add("_elasticity", &PunchPosition::_elasticity) &&
                                       Fields::Add("_vibrato", &PunchPosition::_vibrato) &&
                                       Fields::Add("_loop", &PunchPosition::_loop) &&
                                       Fields::Add("_loopType", &PunchPosition::_loopType) &&
                                       Fields::Add("ignoreTimescale", &PunchPosition::ignoreTimescale);

Engine::Tween PunchPosition::Apply(Engine::Transform* transform) {
  Engine::Tween tween =
      Engine::Tweens::PunchPosition(transform, _punch, _duration, _vibrato, _elasticity).SetEase(_ease);
  // A count of -1 repeats without end; otherwise the punch plays once.
  if (_loop) tween.SetLoops(-1, _loopType);
  return tween.SetUpdate(ignoreTimescale);
}

}  // namespace Additions::TweenEffects
