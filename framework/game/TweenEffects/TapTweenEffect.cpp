/*
 * Answers a press with two scale steps, down and back, each lasting duration seconds. Awake fixes
 * the target and its rest scale once; both steps aim at values built from that stored scale, so
 * quick repeated presses do not shrink the target further and further.
 */
#include "framework/game/TweenEffects/TapTweenEffect.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/game/TweenHandleExtensions.h"

namespace Additions::TweenEffects {

const bool TapTweenEffect::registered = Engine::TypeBuilder<TapTweenEffect>("TapTweenEffect")
                                            .Base<Engine::Behaviour>()
                                            .Field("target", &TapTweenEffect::target)
                                            .Field("scaleDown", &TapTweenEffect::scaleDown)
                                            .Field("duration", &TapTweenEffect::duration)
                                            .Done();

void TapTweenEffect::Awake() {
  _target = target ? target : Engine::Ref<Engine::Transform>(GetTransform());
  // The rest scale is the animated target's own, which may differ from this object's.
  _originalScale = _target->LocalScale();
}

void TapTweenEffect::OnPointerDown(Engine::UI::PointerEventData&) {
  if (!_target) return;
  // Killed without a rewind, so the new shrink starts at the scale reached so far.
  TweenHandleExtensions::KillIfValid(_scaleSequence);
  _scaleSequence = Engine::Tweens::CreateSequence();
  _scaleSequence.Append(Engine::Tweens::Scale(_target.Get(), _originalScale * scaleDown, duration))
      .Append(Engine::Tweens::Scale(_target.Get(), _originalScale, duration))
      .SetEase(Engine::Ease::InOutQuad);
}

// The target may be another object that outlives this one, so the sequence is ended here.
void TapTweenEffect::OnDestroy() { TweenHandleExtensions::KillIfValid(_scaleSequence); }

}  // namespace Additions::TweenEffects
