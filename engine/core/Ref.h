#pragma once
// Ref<T>: a weak handle to an object, component or any interface that an Object implements.
// It reads as empty (Get() == nullptr, false in a condition) once the object is destroyed.
// Copying is cheap; a Ref never keeps its object alive.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace Engine {

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}                // NOLINT: implicit by design
  Ref(T* pointer) { Assign(pointer); }  // NOLINT: implicit by design
  template <typename U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
      : _pointer(other.Raw()), _life(other.Token()) {}  // NOLINT

  T* Get() const { return _life && _life->alive ? _pointer : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsAlive() const { return Get() != nullptr; }
  // True when the handle was set to an object that has since been destroyed.
  bool IsStale() const { return _life && !_life->alive; }
  void Reset() {
    _pointer = nullptr;
    _life.reset();
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

  T* Raw() const { return _pointer; }
  const std::shared_ptr<LifeToken>& Token() const { return _life; }

 private:
  void Assign(T* pointer) {
    _pointer = pointer;
    if (!pointer) return;
    if constexpr (std::is_base_of_v<Object, T>) {
      _life = static_cast<const Object*>(pointer)->Life();
    } else if (auto* object = dynamic_cast<const Object*>(pointer)) {
      _life = object->Life();
    } else {
      _life = std::make_shared<LifeToken>();  // not an engine object: lives as long as the caller says
    }
  }
  T* _pointer = nullptr;
  std::shared_ptr<LifeToken> _life;
};

template <typename T>
Ref<T> MakeRef(T* pointer) {
  return Ref<T>(pointer);
}

}  // namespace Engine
