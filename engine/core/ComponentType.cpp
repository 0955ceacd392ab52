/*
 * Keeps one ComponentType for each concrete class, made when Of first meets it, and stores cast
 * answers in it as look-ups ask. Slots are numbered across all classes, so a slot means the same
 * asked-for type in each of them.
 */
#include "engine/core/ComponentType.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Component.h"

namespace Engine {
namespace {

struct Types {
  std::unordered_map<std::type_index, std::unique_ptr<ComponentType>> byClass;
  int slots = 0;
};

Types& AllTypes() {
  static Types types;
  return types;
}

}  // namespace

ComponentType::ComponentType(int id) : _id(id) { _offsets.fill(kUnknown); }

const ComponentType* ComponentType::Of(const Component& component) {
  Types& types = AllTypes();
  auto& type = types.byClass[std::type_index(typeid(component))];
  // The look-up above has already added the empty entry, so size less one gives ids from 0.
  if (!type) type.reset(new ComponentType(static_cast<int>(types.byClass.size()) - 1));
  return type.get();
}

int ComponentType::NewSlot() { return AllTypes().slots++; }

std::int32_t ComponentType::Learn(int slot, const Component* component, const void* cast) const {
  const auto offset = static_cast<std::int32_t>(
      cast ? static_cast<const char*>(cast) - reinterpret_cast<const char*>(component) : kNotA);
  _offsets[static_cast<std::size_t>(slot)] = offset;
  return offset;
}

}  // namespace Engine
