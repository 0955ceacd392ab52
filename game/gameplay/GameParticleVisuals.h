#pragma once
// GameParticleVisuals: the level's one particle player. It keeps a pool of particle systems
// per effect type (two made up front, under this object) and plays a free one at a point.
// A particle system is free once it has finished its effect by its own settings; the player
// never deactivates one. When every instance of a type is busy a new one joins its pool, so
// the pools grow only to the most effects of a type played at once.
//
// Instance is the component created last: the current level scene's player.
#include <map>
#include <memory>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObjectTemplate.h"
#include "game/gameplay/GameParticleType.h"
#include "game/gameplay/Pool.h"

namespace Game::Scripts::Level {

class GameParticleVisuals final : public Engine::Behaviour {
 public:
  struct ParticleData {
    using IsDataStruct = void;
    GameParticleType type = GameParticleType::CoinExplousion;
    std::shared_ptr<Engine::GameObjectTemplate> particle;  // its root carries the ParticleSystem
  };
  using ParticlePool = Pool<Engine::ParticleSystem>;

  static constexpr int kInitialPoolSize = 2;

  static GameParticleVisuals* Instance() { return _instance.Get(); }

  // Plays a free effect of the type at the point; null, with an error, for a type that has
  // no configured template.
  Engine::ParticleSystem* PlayParticle(GameParticleType type, Engine::Vector3 position);
  Engine::ParticleSystem* PlayParticle(GameParticleType type, const Engine::Transform* at);

  // The first free particle system of the pool (a new one when all are busy), moved to the
  // end of its list so reuse cycles through them.
  Engine::ParticleSystem* GetFreeOrNewParticle(ParticlePool& pool);
  Engine::ParticleSystem* SetParticlePosAndPlay(Engine::ParticleSystem* particle, Engine::Vector3 position);
  // Busy: emitting, active, not paused and playing.
  static bool IsBusy(const Engine::ParticleSystem& particle);

  // For a player set up in code, before it is created.
  void SetParticleDatas(std::vector<ParticleData> datas) { particleDatas = std::move(datas); }
  const ParticlePool* PoolOf(GameParticleType type) const;

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;

 private:
  std::vector<ParticleData> particleDatas;
  std::map<GameParticleType, std::unique_ptr<ParticlePool>> _pool;
  static inline Engine::Ref<GameParticleVisuals> _instance;
};

}  // namespace Game::Scripts::Level
