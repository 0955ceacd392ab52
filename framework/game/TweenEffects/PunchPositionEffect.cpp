/*
 * Plays the punch recipe on the component's own transform through a cycle-stoppable tween, so Play
 * during a running punch returns that same tween.
 */
#include "framework/game/TweenEffects/PunchPositionEffect.h"

#include "engine/scene/TypeRegistry.h"

namespace Additions::TweenEffects {

const bool PunchPositionEffect::registered = Engine::TypeBuilder<PunchPositionEffect>("PunchPositionEffect")
                                                 .Base<TweenEffectObject>()
                                                 .Field("_playOnAwake", &PunchPositionEffect::_playOnAwake)
                                                 .Field("_settings", &PunchPositionEffect::_settings)
                                                 .Done();

Engine::Tween PunchPositionEffect::Play() {
  return _tween.Play([this] { return _settings.Apply(GetTransform()); });
}

void PunchPositionEffect::Stop(bool fastStop) { _tween.Stop(fastStop); }

void PunchPositionEffect::OnEnable() {
  // Runs at each enable, not just the first.
  if (_playOnAwake) Play();
}

// Stops at once, since a gentle stop would leave the punch running until its cycle ends.
void PunchPositionEffect::OnDisable() { Stop(true); }

}  // namespace Additions::TweenEffects
