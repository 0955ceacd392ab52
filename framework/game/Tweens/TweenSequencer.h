#pragma once
// TweenSequencer: plays other animation components as one sequence, step by step, and
// reports when it was started and when everything has finished.
#include <vector>

#include "engine/core/Event.h"
#include "framework/game/Tweens/TweenAnimation.h"
#include "framework/game/Tweens/TweenSequencerItem.h"

class TweenSequencer : public TweenAnimation {
 public:
  Engine::Tween Play() override;
  // The same, for UI bindings that take no result.
  void PlayWithoutReturn() { Play(); }
  Engine::Event<>& OnPlayed() { return _onPlayed; }
  Engine::Event<>& OnCompleted() { return _onCompleted; }

  std::vector<TweenSequencerItem> _items;

 private:
  Engine::Event<> _onPlayed;
  Engine::Event<> _onCompleted;

  static const bool registered;
};
