#include "game/progression/ChestSpawner.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/di/InjectionRegistry.h"
#include "engine/scene/TypeRegistry.h"
#include "game/shell/IAssetProvider.h"

namespace Game::Scripts::Chest {

const bool ChestSpawner::registered = [] {
  Engine::InjectionRegistry::Register(&ChestSpawner::Inject);
  return Engine::TypeBuilder<ChestSpawner>("ChestSpawner")
      .Base<Engine::Behaviour>()
      .Field("chestConfig", &ChestSpawner::chestConfig)
      .Field("parent", &ChestSpawner::parent)
      .Done();
}();

void ChestSpawner::Inject(Engine::DiContainer& container) {
  std::shared_ptr<Infrastructure::IAssetProvider> assets;
  container.TryResolve(assets);
  Construct(std::move(assets));
}

void ChestSpawner::Construct(std::shared_ptr<Infrastructure::IAssetProvider> assetProvider) {
  _assetProvider = std::move(assetProvider);
}

void ChestSpawner::Start() {
  if (!chestConfig || !_assetProvider) {
    Engine::Log::Error("ChestSpawner " + GetGameObject()->Name() + ": " +
                       (chestConfig ? "no asset provider" : "no chestConfig") + ", no chest placed");
    return;
  }
  Create().Forget();
}

Engine::Task<> ChestSpawner::Create() {
  Engine::Ref<ChestSpawner> self(this);
  auto config = chestConfig;
  auto assets = _assetProvider;
  Engine::Transform* under = parent ? parent.Get() : GetTransform();
  BaseChest* made = nullptr;
  try {
    auto creating = assets->InstantiateContainer<BaseChest>(config->Prefab, under);
    made = co_await creating;
  } catch (const std::exception& e) {
    Engine::Log::Error("ChestSpawner: chest " + config->Id + " not made from '" + config->Prefab + "': " + e.what());
  }
  if (!self || !made) co_return;
  made->Initialize(config);
}

}  // namespace Game::Scripts::Chest
