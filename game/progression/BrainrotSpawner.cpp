/*
 * Creates a pickup asynchronously and remembers it, so that Spawn, run from Start and callable
 * again later, does nothing while one is present or on its way.
 */
#include "game/progression/BrainrotSpawner.h"

#include "engine/di/InjectionRegistry.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Brainrot {

const bool BrainrotSpawner::registered = [] {
  Engine::InjectionRegistry::Register(&BrainrotSpawner::Inject);
  return Engine::TypeBuilder<BrainrotSpawner>("BrainrotSpawner")
      .Base<Engine::Behaviour>()
      .Field("brainrotConfig", &BrainrotSpawner::config)
      .Field("spawnPoint", &BrainrotSpawner::spawnPoint)
      .Done();
}();

void BrainrotSpawner::SetUp(std::shared_ptr<Infrastructure::Configs::BrainrotsConfig> brainrotConfig,
                            Engine::Transform* point) {
  config = std::move(brainrotConfig);
  spawnPoint = point;
}

void BrainrotSpawner::Start() { Spawn(); }

void BrainrotSpawner::Spawn() {
  if (_curBrainRot || _spawning || !CanSpawn()) return;
  // _curBrainRot stays empty until creation ends, so this flag covers the gap.
  _spawning = true;
  Create().Forget();
}

Engine::Task<> BrainrotSpawner::Create() {
  // The spawner can be destroyed while the pickup is being made; self then turns empty, and no
  // member may be touched after the await.
  Engine::Ref<BrainrotSpawner> self(this);
  Engine::Transform* point = spawnPoint ? spawnPoint.Get() : GetTransform();
  auto making = Make(point->Position(), point->Rotation());
  BrainrotBase* pickup = co_await making;
  if (!self) co_return;
  _spawning = false;
  _curBrainRot = pickup;
}

}  // namespace Game::Scripts::Brainrot
