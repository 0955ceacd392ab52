/*
 * Plays copies of one particle effect at requested points. Awake builds the pool from the
 * template; a play request then picks an instance, moves it and starts it. Nothing is checked out:
 * whether an instance is free is read from its own state at the next request, so one handed out
 * but not played still counts as free.
 */
#include "game/gameplay/ParticlePool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/gameplay/PlayParticleAt.h"

namespace Game::Scripts::Level {

const bool ParticlePool::registered = Engine::TypeBuilder<ParticlePool>("ParticlePool")
                                          .Base<Engine::Behaviour>()
                                          .Field("particleSystem", &ParticlePool::particleSystem)
                                          .Method("PlayHere", &ParticlePool::PlayHere)
                                          .Done();

void ParticlePool::Awake() {
  if (!particleSystem) {
    Engine::Log::Error("ParticlePool on '" + GetGameObject()->Name() + "': no particle template is set");
    return;
  }
  _pool.emplace(kInitialSize, particleSystem, GetTransform(), false);
}

Engine::ParticleSystem* ParticlePool::GetFreeOrNewParticle() {
  // There is no pool when Awake found no template; the null then passes through the play methods
  // to the caller.
  if (!_pool) return nullptr;
  // From two idle instances, two plays in a row take one each, and a third while both are busy
  // adds an instance.
  Engine::ParticleSystem* particle = _pool->Get(
      [](Engine::ParticleSystem* p) { return !p->IsPlaying() || !p->GetGameObject()->ActiveInHierarchy(); });
  // Straight back: the pool keeps every instance it made.
  return _pool->Release(particle, false);
}

Engine::ParticleSystem* ParticlePool::SetParticlePosAndPlay(Engine::ParticleSystem* particle,
                                                            Engine::Vector3 position) {
  return Level::PlayParticleAt(particle, position);
}

Engine::ParticleSystem* ParticlePool::SetFreeParticlePosAndPlay(Engine::Vector3 position) {
  return SetParticlePosAndPlay(GetFreeOrNewParticle(), position);
}

void ParticlePool::PlayHere() { SetFreeParticlePosAndPlay(GetTransform()->Position()); }

}  // namespace Game::Scripts::Level
