#pragma once
// Pool<T>: the free instances of one template, so things that come and go often (coins,
// particle bursts, ghost bots) are reused instead of made and destroyed each time.
//
// The pool knows only what is free: Get hands an item out and forgets it, Release puts it back.
// It never limits how many exist: a Get with nothing free makes a new instance. It never
// activates or deactivates an item either; callers do that themselves. Instances live under
// the pool's parent and end with it (or with its scene). Main thread only.
#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/gameplay/PoolOriginal.h"

template <typename T>
class Pool {
 public:
  // Makes size instances up front. With hasScene the template is a live object of the scene
  // that counts as one of them: size - 1 copies are made, then the template itself joins the
  // free list (last, not re-parented).
  Pool(int size, PoolOriginal<T> originalPrefab, Engine::Transform* parent, bool hasScene)
      : _size(size), _hasScene(hasScene), _parent(parent), _originalPrefab(std::move(originalPrefab)) {
    _items.reserve(static_cast<std::size_t>(std::max(0, size)));
    GenerateItemsPool();
  }

  int Size() const { return _size; }
  int Count() const { return static_cast<int>(_items.size()); }
  const PoolOriginal<T>& OriginalPrefab() const { return _originalPrefab; }
  Engine::Transform* Parent() const { return _parent.Get(); }
  // The free items, in order (an entry may read as empty once its object was destroyed).
  const std::vector<Engine::Ref<T>>& Items() const { return _items; }

  // The first free item, whatever it is; a new instance when none is free.
  T* Get() {
    if (_items.empty()) return CreateElement();
    T* item = _items.front().Get();
    _items.erase(_items.begin());
    return item;
  }

  // The first free item that satisfies the predicate; a new instance (not put in the free
  // list) when none does. A destroyed entry never matches and stays where it is.
  T* Get(const std::function<bool(T*)>& predicate) {
    for (auto it = _items.begin(); it != _items.end(); ++it) {
      T* item = it->Get();
      if (item && predicate(item)) {
        _items.erase(it);
        return item;
      }
    }
    return CreateElement();
  }

  // A free item at a uniformly random index; Get() when none is free.
  T* GetRandom() {
    if (_items.empty()) return Get();
    return Get(Engine::Random::Range(0, Count()));
  }

  // The free item at index, removed; null when the index is outside the free list.
  T* Get(int index) {
    if (index < 0 || index >= Count()) return nullptr;
    T* item = _items[static_cast<std::size_t>(index)].Get();
    _items.erase(_items.begin() + index);
    return item;
  }

  // Puts item back at the end of the free list unless it is there already; with resetParent
  // it goes back under the pool's parent, keeping its world pose. Returns item.
  T* Release(T* item, bool resetParent) {
    if (!item) return item;
    if (std::find(_items.begin(), _items.end(), item) == _items.end()) _items.emplace_back(item);
    if (resetParent) {
      if (Engine::GameObject* object = PoolOriginal<T>::ObjectOf(item))
        object->GetTransform()->SetParent(_parent.Get(), true);
    }
    return item;
  }

  // A new instance of the template under the pool's parent.
  T* CreateElement() { return _originalPrefab.Instantiate(_parent.Get()); }

 private:
  void GenerateItemsPool() {
    const int copies = _hasScene ? _size - 1 : _size;
    for (int i = 0; i < copies; ++i)
      if (T* item = CreateElement()) _items.emplace_back(item);
    if (_hasScene) Release(_originalPrefab.Live(), false);
  }

  int _size = 5;
  bool _hasScene = false;
  Engine::Ref<Engine::Transform> _parent;
  PoolOriginal<T> _originalPrefab;
  std::vector<Engine::Ref<T>> _items;
};
