/*
 * Turns the configured list of effects into one pool per type and serves play requests from those
 * pools. Awake builds the pools once; PlayParticle then looks up the pool, picks an instance that
 * IsBusy reports as free, or a new one, and starts it at the point. No instance is ever marked as
 * taken: its own playing state alone decides whether it can be picked again.
 */
#include "game/gameplay/GameParticleVisuals.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/TypeRegistry.h"
#include "game/gameplay/PlayParticleAt.h"

namespace Game::Scripts::Level {

namespace {
using ParticleData = GameParticleVisuals::ParticleData;

const bool typeNames = Engine::EnumNames<GameParticleType>::Register({
    {GameParticleType::CoinExplousion, "CoinExplousion"},
    {GameParticleType::CharacterSmokeExplosion, "CharacterSmokeExplosion"},
    {GameParticleType::CoinShine, "CoinShine"},
});
const bool dataFields = Engine::StructFields<ParticleData>::Add("type", &ParticleData::type) &&
                        Engine::StructFields<ParticleData>::Add("particle", &ParticleData::particle);

std::string TypeName(GameParticleType type) { return Engine::EnumNames<GameParticleType>::Name(type); }
}  // namespace

const bool GameParticleVisuals::registered = Engine::TypeBuilder<GameParticleVisuals>("GameParticleVisuals")
                                                 .Base<Engine::Behaviour>()
                                                 .Field("particleDatas", &GameParticleVisuals::particleDatas)
                                                 .Done();

// Reads particleDatas only here, so a list set after this has run makes no pools.
void GameParticleVisuals::Awake() {
  _instance = this;
  for (const ParticleData& data : particleDatas) {
    // The first entry of a type wins, and the loop goes on, so one repeated entry does not cost
    // the later types their pools.
    if (_pool.count(data.type)) {
      Engine::Log::Error("GameParticleVisuals on '" + GetGameObject()->Name() + "': the effect " + TypeName(data.type) +
                         " is listed twice; the second entry is left out");
      continue;
    }
    _pool[data.type] = std::make_unique<ParticlePool>(kInitialPoolSize, data.particle, GetTransform(), false);
  }
}

const GameParticleVisuals::ParticlePool* GameParticleVisuals::PoolOf(GameParticleType type) const {
  auto it = _pool.find(type);
  return it == _pool.end() ? nullptr : it->second.get();
}

// All four conditions must hold, so a paused or deactivated instance counts as free and may be
// picked and moved.
bool GameParticleVisuals::IsBusy(const Engine::ParticleSystem& particle) {
  return particle.IsEmitting() && particle.GetGameObject()->ActiveInHierarchy() && !particle.IsPaused() &&
         particle.IsPlaying();
}

Engine::ParticleSystem* GameParticleVisuals::GetFreeOrNewParticle(ParticlePool& pool) {
  // With a and b free, the list [a, b] becomes [b, a] after the first play and [a, b] after the
  // second. If both are still busy at the third, c is made and the list is [a, b, c].
  Engine::ParticleSystem* particle = pool.Get([](Engine::ParticleSystem* p) { return !IsBusy(*p); });
  // Back at once: the pool keeps every instance it made, a reused one last.
  return pool.Release(particle, false);
}

Engine::ParticleSystem* GameParticleVisuals::SetParticlePosAndPlay(Engine::ParticleSystem* particle,
                                                                   Engine::Vector3 position) {
  return Level::PlayParticleAt(particle, position);
}

Engine::ParticleSystem* GameParticleVisuals::PlayParticle(GameParticleType type, Engine::Vector3 position) {
  // Uses find because indexing the map would insert a null pool for an unknown type, and the
  // dereference below would then fail.
  auto it = _pool.find(type);
  if (it == _pool.end()) {
    Engine::Log::Error("GameParticleVisuals on '" + GetGameObject()->Name() + "': no template is set for the effect " +
                       TypeName(type));
    return nullptr;
  }
  return SetParticlePosAndPlay(GetFreeOrNewParticle(*it->second), position);
}

Engine::ParticleSystem* GameParticleVisuals::PlayParticle(GameParticleType type, const Engine::Transform* at) {
  if (!at) {
    Engine::Log::Error("GameParticleVisuals: PlayParticle was given no transform for the effect " + TypeName(type));
    return nullptr;
  }
  // Only the position at this moment is passed on, so the effect does not follow the transform
  // afterwards.
  return PlayParticle(type, at->Position());
}

}  // namespace Game::Scripts::Level
