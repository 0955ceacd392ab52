#pragma once
// BateItem: a look item lying in the level as a pickup. When this device's own character
// touches it, it pays one coin if it is a shop item (a positive shop index) and switches
// itself off. It turns and shines through its own effects; the starters' calls do nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/ICollisionListener.h"
#include "game/gameplay/IAnimatable.h"

namespace Engine {
class ParticleSystem;
}

namespace Game::Scripts::Level {

class AutoRotation;

class BateItem : public Engine::Behaviour, public Engine::ICollisionListener, public IAnimatable {
 public:
  void PickUp();
  void OnTriggerEnter(Engine::Collider* other) override;
  void SetShopIndex(int index) { shopIndex = index; }

  Engine::Transform* Transform() override { return GetTransform(); }
  void Play() override {}
  void Stop() override {}
  void Animate() override {}

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  Engine::Ref<Engine::ParticleSystem> shineParticle;
  Engine::Ref<AutoRotation> autoRotation;
  int shopIndex = 0;
};

}  // namespace Game::Scripts::Level
