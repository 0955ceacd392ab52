#pragma once
// ShopEffectManager: fills its object with countEffects copies of a decorative effect.
#include <memory>

#include "engine/core/Component.h"
#include "engine/scene/GameObjectTemplate.h"

class ShopEffectManager : public Engine::Behaviour {
 public:
  std::shared_ptr<Engine::GameObjectTemplate> effectPrefab;
  int countEffects = 0;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Start() override;

 private:
  static const bool registered;
};
