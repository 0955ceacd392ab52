/*
 * Creates tweens and sequences with the runtime's defaults, registers them with the current
 * runtime's TweenManager and forwards bulk calls to it.
 */
#include "engine/tween/Tweens.h"

namespace Engine::Tweens {

Tween Start(std::shared_ptr<TweenCore> core) {
  TweenManager& manager = TweenManager::Get();
  // Overwrites whatever the core held, so settings of the caller's own belong on the returned
  // handle.
  core->ease = manager.Defaults().ease;
  core->autoKill = manager.Defaults().autoKill;
  core->loopType = manager.Defaults().loopType;
  // Passes a copy, so manager and handle share ownership.
  manager.Add(core);
  return Tween(std::move(core));
}

Sequence CreateSequence() {
  TweenManager& manager = TweenManager::Get();
  auto core = std::make_shared<SequenceCore>();
  core->autoKill = manager.Defaults().autoKill;
  manager.Add(core);
  return Sequence(std::move(core));
}

int Kill(const void* target, bool complete) { return TweenManager::Get().KillTarget(target, complete); }
int KillAll(bool complete) { return TweenManager::Get().KillAll(complete); }
bool IsTweening(const void* target) { return TweenManager::Get().IsTweening(target); }
int ActiveCount() { return TweenManager::Get().ActiveCount(); }
TweenDefaults& Defaults() { return TweenManager::Get().Defaults(); }

}  // namespace Engine::Tweens
