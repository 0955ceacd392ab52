/*
 * Loads prefabs and data assets from the engine's resources and hands out copies, finding the
 * requested component through a type-erased WantedComponent. Plain copies go straight through
 * Instantiate, while injected ones are built inside a callback that the container runs. Each
 * prefab route ends in RequireComponent, so a caller gets a component or an exception, not null.
 * The two overloads that take a path wait a frame before loading, so their failures surface in the
 * task.
 */
#include "game/shell/AssetProvider.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/task/Tasks.h"

namespace Game::Scripts::Infrastructure {
namespace {

// The copy already exists when this throws and is not destroyed here, so a failed lookup leaves
// the new object in the world.
Engine::Component* RequireComponent(Engine::GameObject& object, const WantedComponent& wanted,
                                    const std::string& where) {
  if (Engine::Component* component = wanted.find(object)) return component;
  throw Engine::Exception("Компонент типа " + wanted.typeName + " не найден на " + where);
}

std::string OfPath(const std::string& path) { return "экземпляре префаба: " + path; }
const char* const OfGivenPrefab = "экземпляре переданного префаба";

std::shared_ptr<Engine::GameObjectTemplate> LoadPrefab(const std::string& path) {
  auto prefab = Engine::Resources::Load<Engine::GameObjectTemplate>(path);
  if (!prefab) throw Engine::Exception("Не удалось загрузить префаб по пути: " + path);
  return prefab;
}

}  // namespace

AssetProvider::AssetProvider(std::shared_ptr<Engine::DiContainer> container) : _container(std::move(container)) {}

std::shared_ptr<Engine::DataAsset> AssetProvider::CopyDataAsset(const Engine::DataAsset& asset) {
  const Engine::TypeInfo* type = Engine::TypeRegistry::FindFor(asset);
  if (!type || !type->create)
    throw Engine::Exception("AssetProvider: the data asset '" + asset.Name() + "' is of no registered type");
  // release() hands the new object from its unique owner to the shared pointer. The cast relies on
  // the registered type being that of the data asset passed in.
  std::shared_ptr<Engine::DataAsset> copy(static_cast<Engine::DataAsset*>(type->create().release()));
  // The mapping returns each referenced object unchanged, so the copy points to the same objects
  // as the original instead of cloning them.
  type->Copy(*copy, asset, [](Engine::Object* object) { return object; });
  copy->SetName(asset.Name());
  return copy;
}

std::shared_ptr<Engine::DataAsset> AssetProvider::LoadDataAssetCopy(const std::string& path,
                                                                    const WantedAsset& wanted) {
  auto asset = std::dynamic_pointer_cast<Engine::DataAsset>(
      Engine::Resources::Load(path, *wanted.type, wanted.accepts));
  if (!asset) throw Engine::Exception("AssetProvider: no data asset of that type could be loaded from " + path);
  return CopyDataAsset(*asset);
}

Engine::Component* AssetProvider::CopyPrefab(const Engine::GameObjectTemplate& prefab, Engine::Transform* parent,
                                             const WantedComponent& wanted) {
  Engine::GameObject* object = Engine::Instantiate(prefab, parent);
  return RequireComponent(*object, wanted, OfPath(prefab.Path()));
}

Engine::Component* AssetProvider::LoadPrefabCopy(const std::string& path, Engine::Transform* parent,
                                                 const WantedComponent& wanted) {
  return CopyPrefab(*LoadPrefab(path), parent, wanted);
}

// path and wanted are taken by value because the coroutine uses them after the wait, when the
// caller's arguments may be gone.
Engine::Task<Engine::Component*> AssetProvider::CreateInjected(std::string path, Engine::Vector3 position,
                                                               Engine::Quaternion rotation, WantedComponent wanted) {
  co_await Engine::Tasks::NextFrame();  // the load finishes in a later frame
  auto prefab = LoadPrefab(path);
  // With no parent the new object belongs to the active scene.
  Engine::GameObject* object = _container->InstantiateInjected(
      [&] { return Engine::Instantiate(*prefab, position, rotation); });
  co_return RequireComponent(*object, wanted, OfPath(path));
}

Engine::Component* AssetProvider::CreateInjected(const Engine::GameObjectTemplate& prefab, Engine::Vector3 position,
                                                 Engine::Quaternion rotation, const WantedComponent& wanted) {
  Engine::GameObject* object = _container->InstantiateInjected(
      [&] { return Engine::Instantiate(prefab, position, rotation); });
  return RequireComponent(*object, wanted, OfGivenPrefab);
}

Engine::Task<Engine::Component*> AssetProvider::CreateInjected(std::string path, Engine::Transform* parent,
                                                               WantedComponent wanted) {
  const bool parented = parent != nullptr;
  // The Ref notices a parent destroyed during the wait, which the raw pointer cannot. An empty Ref
  // alone would also match a call made without a parent, so the flag keeps the two cases apart.
  const Engine::Ref<Engine::Transform> parentRef(parent);
  co_await Engine::Tasks::NextFrame();
  // A scene change while it loaded may have freed the parent; its child would have gone with it.
  if (parented && !parentRef)
    throw Engine::Exception("AssetProvider: the parent of " + path + " was destroyed while it loaded");
  auto prefab = LoadPrefab(path);
  // The raw parent can be used again because its check came after the only wait in this function.
  Engine::GameObject* object = _container->InstantiateInjected([&] { return Engine::Instantiate(*prefab, parent); });
  // Without a parent it goes with the container: it survives scene loads.
  if (!parent) Engine::Object::DontDestroyOnLoad(object);
  co_return RequireComponent(*object, wanted, OfPath(path));
}

}  // namespace Game::Scripts::Infrastructure
