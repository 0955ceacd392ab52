#pragma once
// PulsingEffectObject: pulses its own object, starting a while after it is enabled when
// asked, and stops at once when pressed (stopPulseOnClick).
#include "engine/core/Routine.h"
#include "engine/ui/EventHandlers.h"
#include "framework/game/TweenEffects/CycleStoppableTween.h"
#include "framework/game/TweenEffects/Pulsing.h"
#include "framework/game/TweenEffects/TweenEffectObject.h"

namespace Additions::TweenEffects::PulsingEffect {

class PulsingEffectObject : public TweenEffectObject, public Engine::UI::IPointerDownHandler {
 public:
  Additions::TweenEffects::TweenEffect& TweenEffect() override { return pulsing; }
  Engine::Tween Play() override;
  void Stop(bool fastStop) override;
  bool IsPlaying() const { return _pulsing.IsPlaying(); }
  const Pulsing& PulsingParams() const { return pulsing; }
  const Engine::Tween& CurrentTween() const { return _pulsing.Tween(); }
  // For a UI binding.
  void Click();
  void OnPointerDown(Engine::UI::PointerEventData& eventData) override;

  Pulsing pulsing;
  bool playOnAwake = false;
  float delayToAwakePulse = 0;  // real seconds
  bool stopPulseOnClick = true;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  CycleStoppableTween _pulsing;
  Engine::RoutineHandle _awakePulse;

  static const bool registered;
};

}  // namespace Additions::TweenEffects::PulsingEffect
