/*
 * Builds a new sequence for each Play by letting the items add themselves in list order, then
 * applies the sequencer's own ease, delay and loops to the whole.
 */
#include "framework/game/Tweens/TweenSequencer.h"

#include "engine/core/Ref.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/Tweens.h"

const bool TweenSequencer::registered = Engine::TypeBuilder<TweenSequencer>("TweenSequencer")
                                            .Base<TweenAnimation>()
                                            .Field("_items", &TweenSequencer::_items)
                                            .Done();

Engine::Tween TweenSequencer::Play() {
  Engine::Sequence sequence = Engine::Tweens::CreateSequence();
  for (const auto& item : _items) item.Combine(sequence);
  _onPlayed.Invoke();
  // The sequence may outlive this component, so the callback tests a handle instead of using a raw
  // this.
  Engine::Ref<TweenSequencer> self(this);
  sequence.OnComplete([self] {
    if (self) self->_onCompleted.Invoke();
  });
  return _settings.ApplyTo(sequence);
}
