#pragma once
// PoolList<T>: one Pool<T> per template, handing out items of any of them (at random or by a
// test on the templates) and remembering which pool each handed-out item came from, so Release
// puts it back where it belongs.
//
// The pools' parent objects are made under a root shared by every pool list of the same item
// type (the class-wide root of T); the root and its children end with their scene. Misuse (an
// item handed out twice without a release, a release of an item never handed out, a template
// with no pool) is logged as an error naming the item or template. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/gameplay/Pool.h"

namespace Game::TempMultiLevel::LowPolyLevel::Scripts {

template <typename T>
class PoolList {
 public:
  using Original = PoolOriginal<T>;

  PoolList(const std::vector<Original>& originalPrefabs, Engine::Transform* rootParent, int size) {
    _rootParent = rootParent;
    CreatePools(originalPrefabs, size);
  }
  // Under the class-wide root that an earlier pool list of T set.
  PoolList(const std::vector<Original>& originalPrefabs, int size) { CreatePools(originalPrefabs, size); }
  // Under a new root object named parentName, which becomes the class-wide root.
  PoolList(const std::vector<Original>& originalPrefabs, const std::string& parentName, int size) {
    _rootParent = Engine::GameObject::Create(parentName)->GetTransform();
    CreatePools(originalPrefabs, size);
  }

  static Engine::Transform* RootParent() { return _rootParent.Get(); }
  const std::vector<std::unique_ptr<Pool<T>>>& Pools() const { return _pools; }
  // How many handed-out items are remembered.
  int UsedCount() const { return static_cast<int>(_usedItems.size()); }

  // An item of a pool picked at random; null when there are no pools.
  T* Get() {
    if (_pools.empty()) return nullptr;
    Pool<T>* pool = _pools[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(_pools.size())))].get();
    return Record(pool->Get(), pool, false);
  }

  // count items, each from a pool picked afresh.
  std::vector<T*> Get(int count) {
    std::vector<T*> items;
    for (int i = 0; i < count; ++i) items.push_back(Get());
    return items;
  }

  // An item of a pool whose template satisfies the predicate, preferring pools with a free
  // item; null when no template does.
  T* GetFreeOrNew(const std::function<bool(const Original&)>& predicate) {
    std::vector<Pool<T>*> matching, withFree;
    for (const auto& pool : _pools)
      if (predicate(pool->OriginalPrefab())) {
        matching.push_back(pool.get());
        if (pool->Count() > 0) withFree.push_back(pool.get());
      }
    const std::vector<Pool<T>*>& from = withFree.empty() ? matching : withFree;
    if (from.empty()) return nullptr;
    Pool<T>* pool = from[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(from.size())))];
    return Record(pool->Get(), pool, false);
  }

  // An item of the first pool of that template; null, with an error, when none has it.
  T* GetByOriginPrefab(const Original& originalPrefab) {
    for (const auto& pool : _pools)
      if (pool->OriginalPrefab() == originalPrefab) return Record(pool->Get(), pool.get(), true);
    Engine::Log::Error("PoolList: no pool holds the template '" + originalPrefab.Name() + "'");
    return nullptr;
  }

  // Back into the pool it came from, under that pool's parent object.
  T* Release(T* item) {
    if (!item) return item;
    auto it = _usedItems.find(item->GetInstanceID());
    if (it == _usedItems.end()) {
      Engine::Log::Error("PoolList: '" + item->Name() + "' was not handed out by this pool list; it stays where it is");
      return item;
    }
    Pool<T>* pool = it->second;
    _usedItems.erase(it);
    return pool->Release(item, true);
  }

 private:
  void CreatePools(const std::vector<Original>& originalPrefabs, int size) {
    for (const Original& original : originalPrefabs) {
      Engine::GameObject* holder = Engine::GameObject::Create(original.Name());
      holder->GetTransform()->SetParent(_rootParent.Get(), false);
      _pools.push_back(std::make_unique<Pool<T>>(size, original, holder->GetTransform(), false));
    }
  }

  T* Record(T* item, Pool<T>* pool, bool replace) {
    if (!item) return item;
    auto [it, added] = _usedItems.try_emplace(item->GetInstanceID(), pool);
    if (!added) {
      if (replace) it->second = pool;
      else Engine::Log::Error("PoolList: '" + item->Name() + "' is handed out again without having been released");
    }
    return item;
  }

  static inline Engine::Ref<Engine::Transform> _rootParent;
  std::vector<std::unique_ptr<Pool<T>>> _pools;
  // Keyed by instance id: an item destroyed while handed out must not alias a later object.
  std::map<int, Pool<T>*> _usedItems;
};

}  // namespace Game::TempMultiLevel::LowPolyLevel::Scripts
