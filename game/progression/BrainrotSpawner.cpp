#include "game/progression/BrainrotSpawner.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/di/InjectionRegistry.h"
#include "engine/scene/TypeRegistry.h"
#include "game/shell/IAssetProvider.h"

namespace Game::Scripts::Brainrot {

const bool BrainrotSpawner::registered = [] {
  Engine::InjectionRegistry::Register(&BrainrotSpawner::Inject);
  return Engine::TypeBuilder<BrainrotSpawner>("BrainrotSpawner")
      .Base<Engine::Behaviour>()
      .Field("brainrotConfig", &BrainrotSpawner::brainrotConfig)
      .Field("spawnPoint", &BrainrotSpawner::spawnPoint)
      .Done();
}();

void BrainrotSpawner::Inject(Engine::DiContainer& container) {
  std::shared_ptr<Infrastructure::IAssetProvider> assets;
  container.TryResolve(assets);
  Construct(std::move(assets));
}

void BrainrotSpawner::Construct(std::shared_ptr<Infrastructure::IAssetProvider> assetProvider) {
  _assetProvider = std::move(assetProvider);
}

void BrainrotSpawner::SetUp(std::shared_ptr<Infrastructure::Configs::BrainrotsConfig> config,
                            Engine::Transform* point) {
  brainrotConfig = std::move(config);
  spawnPoint = point;
}

void BrainrotSpawner::Start() { Spawn(); }

void BrainrotSpawner::Spawn() {
  if (_curBrainRot || _spawning) return;
  if (!brainrotConfig || !_assetProvider) {
    Engine::Log::Error("BrainrotSpawner " + GetGameObject()->Name() + ": " +
                       (brainrotConfig ? "no asset provider" : "no brainrotConfig") + ", nothing spawned");
    return;
  }
  _spawning = true;
  Create().Forget();
}

Engine::Task<> BrainrotSpawner::Create() {
  Engine::Ref<BrainrotSpawner> self(this);
  auto config = brainrotConfig;
  auto assets = _assetProvider;
  Engine::Transform* point = spawnPoint ? spawnPoint.Get() : GetTransform();
  BrainrotBase* pickup = nullptr;
  try {
    auto creating = assets->InstantiateContainer<BrainrotBase>(config->Prefab, point->Position(), point->Rotation());
    pickup = co_await creating;
  } catch (const std::exception& e) {
    Engine::Log::Error("BrainrotSpawner: pickup " + config->Id + " not made from '" + config->Prefab +
                       "': " + e.what());
  }
  if (!self) co_return;
  _spawning = false;
  if (!pickup) co_return;
  pickup->Initialize(config);
  _curBrainRot = pickup;
}

}  // namespace Game::Scripts::Brainrot
