#pragma once
// PoolOriginal<T>: what a pool copies. Either a template asset whose root object carries T, or a
// live object of the scene (the pool's own first instance when the pool is told it has one).
// T is GameObject or a component type. Two originals are equal when they name the same asset
// or the same live object.
#include <memory>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/scene/GameObjectTemplate.h"

template <typename T>
class PoolOriginal {
 public:
  PoolOriginal() = default;
  PoolOriginal(std::shared_ptr<Engine::GameObjectTemplate> asset) : _asset(std::move(asset)) {}  // NOLINT: implicit
  PoolOriginal(T* live) : _live(live) {}  // NOLINT: implicit by design

  const std::shared_ptr<Engine::GameObjectTemplate>& Asset() const { return _asset; }
  T* Live() const { return _live.Get(); }
  bool IsLive() const { return static_cast<bool>(_live.Token()); }
  explicit operator bool() const { return _asset || _live; }
  bool operator==(const PoolOriginal& other) const {
    return IsLive() ? other.IsLive() && _live.Raw() == other._live.Raw() : !other.IsLive() && _asset == other._asset;
  }

  // The name of the template: its asset path or the live object's name.
  std::string Name() const {
    if (_asset) return _asset->Path();
    if (T* live = _live.Get()) return ObjectOf(live)->Name();
    return {};
  }

  // A new copy under parent (keeping the template's own pose as local to parent); null, with an
  // error naming the template, when the template is gone or its root carries no T.
  T* Instantiate(Engine::Transform* parent) const {
    Engine::GameObject* copy = nullptr;
    if (_asset) copy = Engine::Instantiate(*_asset, parent);
    else if (T* live = _live.Get()) copy = Engine::Instantiate(*ObjectOf(live), parent);
    if (!copy) {
      Engine::Log::Error("Pool: the template '" + Name() + "' is missing; no instance was made");
      return nullptr;
    }
    T* item = ItemOf(copy);
    if (!item) Engine::Log::Error("Pool: the template '" + Name() + "' has no component of the pooled type");
    return item;
  }

  static Engine::GameObject* ObjectOf(T* item) {
    if constexpr (std::is_same_v<T, Engine::GameObject>) return item;
    else return item ? item->GetGameObject() : nullptr;
  }
  static T* ItemOf(Engine::GameObject* object) {
    if constexpr (std::is_same_v<T, Engine::GameObject>) return object;
    else return object ? object->GetComponent<T>() : nullptr;
  }

 private:
  std::shared_ptr<Engine::GameObjectTemplate> _asset;
  Engine::Ref<T> _live;
};
