#pragma once
// PickableResource: a coin or a diamond lying in the level. When the local player's own
// character touches it, it pays its amount of its currency once: a burst and its sound play,
// the currency is added, OnPickUp is raised and the pickup switches itself off. Other players'
// copies pass through it without paying this device's player. Its shine plays while it is on.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/ICollisionListener.h"
#include "game/gameplay/AutoRotation.h"
#include "game/shell/Currency/ResourceType.h"

namespace Engine {
class ParticleSystem;
}

namespace Game::Scripts {

class PickableResource : public Engine::Behaviour, public Engine::ICollisionListener {
 public:
  void OnTriggerEnter(Engine::Collider* other) override;
  // Pays once: an inactive pickup (already picked up, or not placed yet) does nothing.
  void PickUp();

  Engine::Event<PickableResource*>& OnPickUp() { return _onPickUp; }
  Level::AutoRotation* AutoRotation() const { return autoRotation.Get(); }

  void SetUp(GameResources::ResourceType type, int paid) {
    resourceType = type;
    amount = paid;
  }
  void SetShine(Engine::ParticleSystem* shine);

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  GameResources::ResourceType resourceType = GameResources::ResourceType::Coins;
  int amount = 1;
  Engine::AudioClipPtr pickSound;
  Engine::Ref<Engine::ParticleSystem> shineParticle;
  Engine::Ref<Level::AutoRotation> autoRotation;
  Engine::Event<PickableResource*> _onPickUp;
};

}  // namespace Game::Scripts
