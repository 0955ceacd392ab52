/*
 * Starts the growing animation and returns its tween to the caller; a null transform yields a
 * default-constructed tween and changes nothing.
 */
#include "game/shell/CounterPop.h"

#include "engine/tween/TransformTweens.h"

namespace Game::Scripts::UI {

Engine::Tween CounterPop::Play(Engine::Transform* transform, bool unscaled) {
  if (!transform) return {};
  transform->SetLocalScale(Engine::Vector3(0, 0, 0));
  Engine::Tween pop = Engine::Tweens::Scale(transform, 1.0f, kSeconds);
  pop.SetEase(Engine::Ease::OutBack).SetUpdate(unscaled);
  return pop;
}

}  // namespace Game::Scripts::UI
