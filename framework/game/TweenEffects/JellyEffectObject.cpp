/*
 * Plays the jelly recipe on the component's own transform and guards the resting scale, which
 * BakeValues records and an immediate stop writes back.
 */
#include "framework/game/TweenEffects/JellyEffectObject.h"

#include "engine/core/Ref.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/game/TweenHandleExtensions.h"

namespace Additions::TweenEffects::JellyEffect {

const bool JellyEffectObject::registered = Engine::TypeBuilder<JellyEffectObject>("JellyEffectObject")
                                               .Base<TweenEffectObject>()
                                               .Field("jelly", &JellyEffectObject::jelly)
                                               .Done();

// Needs to run again after a deliberate change of scale, or the next stop restores the old one.
void JellyEffectObject::BakeValues() { _originScale = GetTransform()->LocalScale(); }

Engine::Tween JellyEffectObject::Play() {
  // The recipe reads the current scale as its origin, so a replay in mid-squeeze must first return
  // to the resting scale.
  Stop(true);
  _jellyTween = jelly.Apply(GetTransform());
  return _jellyTween;
}

void JellyEffectObject::Stop(bool fastStop) {
  if (fastStop || !TweenHandleExtensions::IsValid(_jellyTween)) {
    _isWaitingForKill = false;
    if (TweenHandleExtensions::IsValid(_jellyTween)) _jellyTween.Kill(true);
    GetTransform()->SetLocalScale(_originScale);
    return;
  }
  _isWaitingForKill = true;
  Engine::Ref<JellyEffectObject> self(this);
  // The recipe sets no loops, so its single step ends with the whole squeeze.
  _jellyTween.OnStepComplete([self] {
    if (!self) return;
    self->_isWaitingForKill = false;
    self->Stop(true);
  });
}

}  // namespace Additions::TweenEffects::JellyEffect
