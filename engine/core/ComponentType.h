#pragma once
// ComponentType: what the component look-ups know about one concrete component class: a
// small id, and, for every type asked for so far (a class or an interface), whether the class
// is one and where that part starts in its objects. The first look-up of a class for a type
// asks dynamic_cast once; every later one reads the answer, so GetComponent<T> costs an index
// and a compare per component however deep the class tree is. The answers sit in the type
// itself (one load less per component); types asked for beyond kMaxSlots are answered by
// dynamic_cast every time.
// Components are looked up on the main thread only (the answers fill in as they are asked).
#include <array>
#include <cstddef>
#include <cstdint>

namespace Engine {

class Component;

class ComponentType {
 public:
  // The type of a constructed component: its most derived class.
  static const ComponentType* Of(const Component& component);

  static constexpr int kMaxSlots = 512;

  // The column of T in every type's answers; given on the first look-up of T.
  template <typename T>
  static int SlotOf() {
    static const int slot = NewSlot();
    return slot;
  }

  // The component as a T, or null; slot is SlotOf<T>().
  template <typename T>
  T* Cast(Component* component, int slot) const {
    if (slot >= kMaxSlots) return dynamic_cast<T*>(component);
    std::int32_t offset = _offsets[static_cast<std::size_t>(slot)];
    if (offset == kUnknown) offset = Learn(slot, component, dynamic_cast<T*>(component));
    if (offset == kNotA) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
  }

  int Id() const { return _id; }

 private:
  static constexpr std::int32_t kUnknown = INT32_MIN;
  static constexpr std::int32_t kNotA = INT32_MIN + 1;

  explicit ComponentType(int id);
  static int NewSlot();
  // Keeps the answer dynamic_cast gave (cast: the component as the type, or null).
  std::int32_t Learn(int slot, const Component* component, const void* cast) const;

  int _id;
  mutable std::array<std::int32_t, kMaxSlots> _offsets;  // by slot: the type's offset, kNotA or kUnknown
};

}  // namespace Engine
