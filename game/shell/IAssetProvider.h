#pragma once
// IAssetProvider: every template and data asset the game creates at run time. The
// "container" calls have the project container create the template, so the new object's
// components get their services injected before they awake; the others copy it as it is.
//
//   auto configs = co_await assets->Instantiate<ConfigsProvider>("ConfigsProvider", nullptr);
//   auto* window = co_await assets->InstantiateContainer<CharacterUi>("Prefabs/UI/CharacterUi",
//                                                                      Vector3(0), Quaternion());
//
// TType is a data asset type (the result is a new asset object, a copy of the built-in one)
// or a component type (the result is that component of the new object). A template that is
// missing, or whose copy lacks the component, fails the task with a message naming the path;
// the copy then stays in the scene.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathTypes.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/scene/Resources.h"
#include "engine/task/Task.h"
#include "game/shell/IService.h"

namespace Game::Scripts::Infrastructure {

// The component a caller asks of a new object, by type.
struct WantedComponent {
  std::string typeName;
  std::function<Engine::Component*(Engine::GameObject&)> find;

  template <typename TType>
  static WantedComponent Of() {
    return {Engine::ShortTypeName(typeid(TType)), [](Engine::GameObject& object) -> Engine::Component* {
              return dynamic_cast<Engine::Component*>(object.GetComponent<TType>());
            }};
  }
};

// The data asset type a caller asks for.
struct WantedAsset {
  const std::type_info* type;
  std::function<bool(const Engine::Object&)> accepts;

  template <typename TType>
  static WantedAsset Of() {
    return {&typeid(TType), [](const Engine::Object& asset) { return dynamic_cast<const TType*>(&asset) != nullptr; }};
  }
};

template <typename TType>
concept DataAssetType = std::is_base_of_v<Engine::DataAsset, TType>;

class IAssetProvider : public IService {
 public:
  // --- the typed calls ---

  // A copy of an already loaded data asset.
  template <DataAssetType TType>
  Engine::Task<std::shared_ptr<TType>> Instantiate(std::shared_ptr<TType> asset, Engine::Transform* /*parent*/) {
    if (!asset) throw Engine::Exception("AssetProvider: no " + Engine::ShortTypeName(typeid(TType)) + " to copy");
    std::shared_ptr<Engine::DataAsset> copy = CopyDataAsset(*asset);
    co_return std::static_pointer_cast<TType>(copy);
  }
  // A copy of an already loaded template under the parent; its TType component.
  template <typename TType>
  Engine::Task<TType*> Instantiate(const Engine::GameObjectTemplate& prefab, Engine::Transform* parent) {
    Engine::Component* component = CopyPrefab(prefab, parent, WantedComponent::Of<TType>());
    co_return dynamic_cast<TType*>(component);
  }
  // The asset at the resource path, loaded at once, then copied (under the parent, for a template).
  template <typename TType>
  auto Instantiate(const std::string& path, Engine::Transform* parent) {
    if constexpr (DataAssetType<TType>) return InstantiateDataAsset<TType>(path);
    else return InstantiatePrefab<TType>(path, parent);
  }
  template <typename TType>
  Engine::Task<TType*> InstantiateContainer(const std::string& path, Engine::Vector3 position,
                                            Engine::Quaternion rotation) {
    auto wanted = WantedComponent::Of<TType>();
    auto creating = CreateInjected(path, position, rotation, wanted);
    Engine::Component* component = co_await creating;
    co_return dynamic_cast<TType*>(component);
  }
  template <typename TType>
  Engine::Task<TType*> InstantiateContainer(const Engine::GameObjectTemplate& prefab, Engine::Vector3 position,
                                            Engine::Quaternion rotation) {
    Engine::Component* component = CreateInjected(prefab, position, rotation, WantedComponent::Of<TType>());
    co_return dynamic_cast<TType*>(component);
  }
  // Under the parent; with none, on the container's object that survives scene loads.
  template <typename TType>
  Engine::Task<TType*> InstantiateContainer(const std::string& path, Engine::Transform* parent) {
    auto wanted = WantedComponent::Of<TType>();
    auto creating = CreateInjected(path, parent, wanted);
    Engine::Component* component = co_await creating;
    co_return dynamic_cast<TType*>(component);
  }

  // --- what an implementation provides; each throws Engine::Exception on failure ---

  virtual std::shared_ptr<Engine::DataAsset> CopyDataAsset(const Engine::DataAsset& asset) = 0;
  virtual std::shared_ptr<Engine::DataAsset> LoadDataAssetCopy(const std::string& path, const WantedAsset& wanted) = 0;
  virtual Engine::Component* CopyPrefab(const Engine::GameObjectTemplate& prefab, Engine::Transform* parent,
                                        const WantedComponent& wanted) = 0;
  virtual Engine::Component* LoadPrefabCopy(const std::string& path, Engine::Transform* parent,
                                            const WantedComponent& wanted) = 0;
  // The template loads over frames (the task resumes in a later frame's update).
  virtual Engine::Task<Engine::Component*> CreateInjected(std::string path, Engine::Vector3 position,
                                                          Engine::Quaternion rotation, WantedComponent wanted) = 0;
  virtual Engine::Component* CreateInjected(const Engine::GameObjectTemplate& prefab, Engine::Vector3 position,
                                            Engine::Quaternion rotation, const WantedComponent& wanted) = 0;
  virtual Engine::Task<Engine::Component*> CreateInjected(std::string path, Engine::Transform* parent,
                                                          WantedComponent wanted) = 0;

 private:
  template <typename TType>
  Engine::Task<std::shared_ptr<TType>> InstantiateDataAsset(std::string path) {
    std::shared_ptr<Engine::DataAsset> copy = LoadDataAssetCopy(path, WantedAsset::Of<TType>());
    co_return std::static_pointer_cast<TType>(copy);
  }
  template <typename TType>
  Engine::Task<TType*> InstantiatePrefab(std::string path, Engine::Transform* parent) {
    Engine::Component* component = LoadPrefabCopy(path, parent, WantedComponent::Of<TType>());
    co_return dynamic_cast<TType*>(component);
  }
};

}  // namespace Game::Scripts::Infrastructure
