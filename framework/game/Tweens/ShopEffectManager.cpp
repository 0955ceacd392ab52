/*
 * Creates the copies once, at start, as children of this object's transform.
 */
#include "framework/game/Tweens/ShopEffectManager.h"

#include "engine/scene/TypeRegistry.h"

const bool ShopEffectManager::registered = Engine::TypeBuilder<ShopEffectManager>("ShopEffectManager")
                                               .Base<Engine::Behaviour>()
                                               .Field("effectPrefab", &ShopEffectManager::effectPrefab)
                                               .Field("countEffects", &ShopEffectManager::countEffects)
                                               .Done();

void ShopEffectManager::Start() {
  // A missing prefab is accepted quietly and leaves the object empty.
  if (!effectPrefab) return;
  // A count of zero or less creates nothing.
  for (int i = 0; i < countEffects; ++i) Engine::Instantiate(*effectPrefab, GetTransform());
}
