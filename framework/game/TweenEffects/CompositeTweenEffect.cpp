/*
 * Builds one sequence from the recipes of several effect components and passes rebaking and
 * stopping on to those components. Empty references are skipped throughout.
 */
#include "framework/game/TweenEffects/CompositeTweenEffect.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "framework/game/TweenEffects/TweenEffectObject.h"

namespace Additions::TweenEffects {

Engine::Tween CompositeTweenEffect::Apply(Engine::Transform*) {
  // Checked before any recipe is applied; a default-constructed effect has mode Unknown and ends
  // here.
  if (_mode != CompositeMode::Join && _mode != CompositeMode::Append)
    throw std::invalid_argument(fmt::format("Composite mode {0} is not supported!", static_cast<int>(_mode)));
  Engine::Sequence sequence = Engine::Tweens::CreateSequence();
  for (const auto& member : _effectsByTransform) {
    if (!member) continue;
    // Takes the recipe and not the member's Play. All recipes are applied before the sequence
    // advances, so an appended one that reads its transform sees the values from before the
    // earlier members ran.
    Engine::Tween tween = member->TweenEffect().Apply(member->GetTransform());
    if (_mode == CompositeMode::Join) {
      sequence.Join(tween);
    } else {
      sequence.Append(tween);
    }
  }
  return sequence;
}

void CompositeTweenEffect::RebakeTweens() {
  for (const auto& member : _effectsByTransform)
    if (member) member->BakeValues();
}

void CompositeTweenEffect::Stop() {
  for (auto it = _effectsByTransform.rbegin(); it != _effectsByTransform.rend(); ++it)
    if (*it) (*it)->Stop(true);
}

}  // namespace Additions::TweenEffects
