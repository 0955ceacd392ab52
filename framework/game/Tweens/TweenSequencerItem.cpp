/*
 * Registers the step's enum names and data fields, and adds one step to a sequence under
 * construction.
 */
#include "framework/game/Tweens/TweenSequencerItem.h"

#include "engine/scene/FieldCodec.h"

namespace {
const bool registered = Engine::EnumNames<CombineType>::Register(
                            {{CombineType::Append, "Append"}, {CombineType::Join, "Join"}}) &&
                        Engine::StructFields<TweenSequencerItem>::Add("_type", &TweenSequencerItem::_type) &&
                        Engine::StructFields<TweenSequencerItem>::Add("_animation", &TweenSequencerItem::_animation) &&
                        Engine::StructFields<TweenSequencerItem>::Add("_interval", &TweenSequencerItem::_interval);
}  // namespace

void TweenSequencerItem::Combine(Engine::Sequence& sequence) const {
  // The pause goes in before the animation is checked, so an item without an animation still works
  // as a plain pause.
  if (_interval > 0) sequence.AppendInterval(_interval);
  if (!_animation) return;
  Engine::Tween tween = _animation->Play();
  // An animation that could not make its tween is skipped, and later items still combine.
  if (!tween) return;
  if (_type == CombineType::Append) {
    sequence.Append(tween);
  } else {
    sequence.Join(tween);
  }
}
