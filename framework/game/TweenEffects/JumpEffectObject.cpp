/*
 * Plays the jump recipe on the component's own transform and keeps the handle of the latest hop.
 */
#include "framework/game/TweenEffects/JumpEffectObject.h"

#include "engine/scene/TypeRegistry.h"

namespace Additions::TweenEffects::JumpEffect {

const bool JumpEffectObject::registered = Engine::TypeBuilder<JumpEffectObject>("JumpEffectObject")
                                              .Base<TweenEffectObject>()
                                              .Field("_jump", &JumpEffectObject::_jump)
                                              .Done();

Engine::Tween JumpEffectObject::Play() {
  // A running hop is not stopped here; its blendable move adds to the new one.
  _tween = _jump.Apply(GetTransform());
  return _tween;
}

void JumpEffectObject::Stop(bool) {
  if (!_tween) return;
  // Rewinding comes before the kill, while the tween can still move the object back.
  _tween.Rewind(true);
  if (_tween.IsActive()) _tween.Kill(false);
  _tween = {};
}

}  // namespace Additions::TweenEffects::JumpEffect
