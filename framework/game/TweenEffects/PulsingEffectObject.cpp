/*
 * Ties a pulsing tween to the life of its component: enabling can schedule a start, while
 * disabling or a press ends it. Play and Stop hand over to the cycle-stoppable tween, which
 * decides whether a new tween is needed.
 */
#include "framework/game/TweenEffects/PulsingEffectObject.h"

#include "engine/core/Ref.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/core/DelayedCallHandler.h"

namespace Additions::TweenEffects::PulsingEffect {

const bool PulsingEffectObject::registered = Engine::TypeBuilder<PulsingEffectObject>("PulsingEffectObject")
                                                 .Base<TweenEffectObject>()
                                                 .Field("pulsing", &PulsingEffectObject::pulsing)
                                                 .Field("playOnAwake", &PulsingEffectObject::playOnAwake)
                                                 .Field("delayToAwakePulse", &PulsingEffectObject::delayToAwakePulse)
                                                 .Field("stopPulseOnClick", &PulsingEffectObject::stopPulseOnClick)
                                                 .Done();

Engine::Tween PulsingEffectObject::Play() {
  // The recipe runs when no tween is playing, so changed settings do not reach a pulse already
  // under way.
  return _pulsing.Play([this] { return pulsing.Apply(GetTransform()); });
}

void PulsingEffectObject::Stop(bool fastStop) { _pulsing.Stop(fastStop); }

void PulsingEffectObject::Click() {
  if (stopPulseOnClick) Stop(true);
}

void PulsingEffectObject::OnPointerDown(Engine::UI::PointerEventData&) { Click(); }

void PulsingEffectObject::OnEnable() {
  if (!playOnAwake) return;
  // The delayed call may come due after the component is gone, hence the checked reference in
  // place of a bare this.
  Engine::Ref<PulsingEffectObject> self(this);
  _awakePulse = ORBEX::DelayedCallHandler::DelayedCall(
      [self] {
        if (self) self->Play();
      },
      delayToAwakePulse, false);
}

void PulsingEffectObject::OnDisable() {
  // A pulse due after the delay must not start on a hidden object.
  ORBEX::DelayedCallHandler::StopDelayedCall(_awakePulse);
  // A gentle stop would wait for the end of a cycle; the immediate one puts the scale back as the
  // object is disabled.
  Stop(true);
}

}  // namespace Additions::TweenEffects::PulsingEffect
