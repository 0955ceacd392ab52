/*
 * Joins one fade per sprite into a single sequence, so that callers control the whole group
 * through one handle.
 */
#include "framework/game/Tweens/DoFadeMultiple.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "framework/game/Tweens/DoFade.h"

const bool DoFadeMultiple::registered = Engine::TypeBuilder<DoFadeMultiple>("DoFadeMultiple")
                                            .Base<TweenAnimation>()
                                            .Field("_value", &DoFadeMultiple::_value)
                                            .Field("_targets", &DoFadeMultiple::_targets)
                                            .Done();

Engine::Tween DoFadeMultiple::Play() {
  Engine::Sequence sequence = Engine::Tweens::CreateSequence();
  // Unset entries are skipped without an error, unlike DoFade's single target; if none is set, the
  // sequence is returned with no fades in it.
  for (const auto& target : _targets) {
    if (!target) continue;
    // Linear, so the sequence's ease alone shapes the fade.
    sequence.Join(DoFade::Fade(target.Get(), _value, _settings.duration).SetEase(Engine::Ease::Linear));
  }
  return _settings.ApplyTo(sequence);
}
