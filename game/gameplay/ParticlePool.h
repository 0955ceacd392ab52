#pragma once
// ParticlePool: a few instances of one particle effect under this object, played where they
// are asked for (a button's burst, a landing puff). An instance is free once it has stopped
// playing or its object was switched off; with every instance busy a new one joins the pool.
#include <memory>
#include <optional>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/scene/GameObjectTemplate.h"
#include "game/gameplay/Pool.h"

namespace Game::Scripts::Level {

class ParticlePool : public Engine::Behaviour {
 public:
  static constexpr int kInitialSize = 2;

  std::shared_ptr<Engine::GameObjectTemplate> particleSystem;  // its root carries the ParticleSystem

  // The first free instance, else a new one; the pool keeps it either way, a reused one last.
  Engine::ParticleSystem* GetFreeOrNewParticle();
  Engine::ParticleSystem* SetParticlePosAndPlay(Engine::ParticleSystem* particle, Engine::Vector3 position);
  Engine::ParticleSystem* SetFreeParticlePosAndPlay(Engine::Vector3 position);
  // For events bound in data: plays at this object's own position.
  void PlayHere();

  int Count() const { return _pool ? _pool->Count() : 0; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;

 private:
  std::optional<Pool<Engine::ParticleSystem>> _pool;
};

}  // namespace Game::Scripts::Level
