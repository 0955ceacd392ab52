/*
 * Declares the provider that turns a resource path or a loaded template into a copy, with the
 * wanted type passed as data and the result returned as a base pointer. CopyPrefab and
 * LoadPrefabCopy finish within the call and do not go through the container; the CreateInjected
 * overloads do.
 */
#pragma once
// AssetProvider: templates and data assets through the engine's resources, injected ones
// through the project container.
#include <memory>

#include "engine/di/DiContainer.h"
#include "game/shell/IAssetProvider.h"

namespace Game::Scripts::Infrastructure {

class AssetProvider final : public IAssetProvider {
 public:
  explicit AssetProvider(std::shared_ptr<Engine::DiContainer> container);

  std::shared_ptr<Engine::DataAsset> CopyDataAsset(const Engine::DataAsset& asset) override;
  std::shared_ptr<Engine::DataAsset> LoadDataAssetCopy(const std::string& path, const WantedAsset& wanted) override;
  Engine::Component* CopyPrefab(const Engine::GameObjectTemplate& prefab, Engine::Transform* parent,
                                const WantedComponent& wanted) override;
  Engine::Component* LoadPrefabCopy(const std::string& path, Engine::Transform* parent,
                                    const WantedComponent& wanted) override;
  // The overloads with a path return tasks, so their results are read after later frames have run.
  // The one with a loaded prefab returns its component directly.
  Engine::Task<Engine::Component*> CreateInjected(std::string path, Engine::Vector3 position,
                                                  Engine::Quaternion rotation, WantedComponent wanted) override;
  Engine::Component* CreateInjected(const Engine::GameObjectTemplate& prefab, Engine::Vector3 position,
                                    Engine::Quaternion rotation, const WantedComponent& wanted) override;
  Engine::Task<Engine::Component*> CreateInjected(std::string path, Engine::Transform* parent,
                                                  WantedComponent wanted) override;

 private:
  std::shared_ptr<Engine::DiContainer> _container;
};

}  // namespace Game::Scripts::Infrastructure
