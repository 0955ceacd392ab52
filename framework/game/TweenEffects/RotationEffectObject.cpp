/*
 * Plays one spin on the component's own transform and keeps its handle, so enabling, replaying and
 * disabling all go through the same Play and Stop pair.
 */
#include "framework/game/TweenEffects/RotationEffectObject.h"

#include "engine/scene/TypeRegistry.h"
#include "framework/game/TweenHandleExtensions.h"

namespace Additions::TweenEffects::RotationEffect {

const bool RotationEffectObject::registered = Engine::TypeBuilder<RotationEffectObject>("RotationEffectObject")
                                                  .Base<TweenEffectObject>()
                                                  .Field("rotation", &RotationEffectObject::rotation)
                                                  .Field("playOnAwake", &RotationEffectObject::playOnAwake)
                                                  .Done();

Engine::Tween RotationEffectObject::Play() {
  // The old spin has to be rewound before Apply; otherwise the new tween would start from a
  // half-turned pose and a later Stop would return to that pose.
  Stop(true);
  _rotation = rotation.Apply(GetTransform());
  return _rotation;
}

void RotationEffectObject::Stop(bool) {
  TweenHandleExtensions::RewindAndKillIfValid(_rotation);
  _rotation = {};
}

void RotationEffectObject::OnEnable() {
  if (playOnAwake) Play();
}

void RotationEffectObject::OnDisable() { Stop(true); }

}  // namespace Additions::TweenEffects::RotationEffect
