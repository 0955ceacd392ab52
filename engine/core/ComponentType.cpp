#include "engine/core/ComponentType.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Component.h"

namespace Engine {
namespace {

struct Types {
  std::unordered_map<std::type_index, std::unique_ptr<ComponentType>> byClass;
  std::vector<ComponentType*> all;
  int slots = 0;
};

Types& AllTypes() {
  static Types types;
  return types;
}

}  // namespace

ComponentType::ComponentType(int id) : _id(id), _offsets(static_cast<std::size_t>(AllTypes().slots), kUnknown) {}

const ComponentType* ComponentType::Of(const Component& component) {
  Types& types = AllTypes();
  auto& type = types.byClass[std::type_index(typeid(component))];
  if (!type) {
    type.reset(new ComponentType(static_cast<int>(types.all.size())));
    types.all.push_back(type.get());
  }
  return type.get();
}

int ComponentType::NewSlot() {
  Types& types = AllTypes();
  // Every type gets the new column now, so that a look-up never checks the bounds.
  for (ComponentType* type : types.all) type->_offsets.push_back(kUnknown);
  return types.slots++;
}

std::ptrdiff_t ComponentType::Learn(int slot, const Component* component, const void* cast) const {
  const std::ptrdiff_t offset =
      cast ? static_cast<const char*>(cast) - reinterpret_cast<const char*>(component) : kNotA;
  _offsets[static_cast<std::size_t>(slot)] = offset;
  return offset;
}

}  // namespace Engine
