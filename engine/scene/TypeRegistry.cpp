/*
 * Keeps one table of reflected types for the whole program and uses it to load, save and copy
 * objects field by field. Type builders call Add during static initialisation and then fill in the
 * entry it returns; later lookups by name or by C++ type lead to that same entry. Field and method
 * searches, Write and Copy recurse through the bases, which are looked up at the time of use, so a
 * base may register after the types that name it.
 */
#include "engine/scene/TypeRegistry.h"

#include <deque>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene/Resources.h"

namespace Engine {
namespace {

struct Registry {
  // Builders and both maps keep raw pointers to the entries; push_back on a deque leaves
  // references to existing elements valid, which a vector would not.
  std::deque<TypeInfo> types;  // stable addresses
  std::unordered_map<std::string, TypeInfo*> byName;
  std::unordered_map<std::type_index, TypeInfo*> byType;
};

// The table is built on the first call, so registrations from static initialisers in other source
// files work in whatever order they run.
Registry& R() {
  static Registry registry;
  return registry;
}

// The engine's own base types, so that components can name them as bases.
const bool builtins = [] {
  TypeBuilder<Component>("Component");
  TypeBuilder<Behaviour>("Behaviour")
      .Base<Component>()
      .Property<bool>(
          "enabled", [](const Behaviour& b) { return b.Enabled(); }, [](Behaviour& b, bool v) { b.SetEnabled(v); });
  TypeBuilder<DataAsset>("DataAsset");
  return true;
}();

}  // namespace

TypeInfo& TypeRegistry::Add(std::string name, const std::type_info& type) {
  Registry& r = R();
  // A second registration of the same C++ type gets the first entry back and its new name is
  // ignored.
  if (auto it = r.byType.find(type); it != r.byType.end()) return *it->second;
  r.types.push_back(TypeInfo{});
  TypeInfo& info = r.types.back();
  info.name = std::move(name);
  info.type = &type;
  if (r.byName.count(info.name)) Log::Error("Type name registered twice: " + info.name);
  // When two types share a name, the later one takes it over; the earlier one can still be found
  // by its C++ type.
  r.byName[info.name] = &info;
  r.byType[type] = &info;
  return info;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
  auto it = R().byName.find(std::string(name));
  return it == R().byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(const std::type_info& type) {
  auto it = R().byType.find(type);
  return it == R().byType.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::FindFor(const Object& object) { return Find(typeid(object)); }

// Own fields are searched before the bases, so a field here hides one of the same name further up.
// Bases are tried depth first, in the order they were named.
const FieldInfo* TypeInfo::FindField(std::string_view field) const {
  for (const auto& f : fields)
    if (f.name == field) return &f;
  for (const std::type_info* baseType : bases)
    if (const TypeInfo* base = TypeRegistry::Find(*baseType))
      if (const FieldInfo* f = base->FindField(field)) return f;
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view method) const {
  for (const auto& m : methods)
    if (m.name == method) return &m;
  for (const std::type_info* baseType : bases)
    if (const TypeInfo* base = TypeRegistry::Find(*baseType))
      if (const MethodInfo* m = base->FindMethod(method)) return m;
  return nullptr;
}

// Climbs from the other type towards this one: for Component asked about Behaviour, the first
// comparison fails, then Behaviour's base Component matches.
bool TypeInfo::IsBaseOf(const TypeInfo& other) const {
  if (&other == this) return true;
  for (const std::type_info* baseType : other.bases)
    if (const TypeInfo* base = TypeRegistry::Find(*baseType); base && IsBaseOf(*base)) return true;
  return false;
}

bool TypeInfo::Apply(Object& target, const Json& values, LoadContext& context) const {
  // Values that are not an object change nothing and count as success.
  if (!values.is_object()) return true;
  bool allKnown = true;
  for (auto it = values.begin(); it != values.end(); ++it) {
    if (it.key() == "type") continue;
    const FieldInfo* field = FindField(it.key());
    if (!field) {
      context.Warn("unknown field '" + it.key() + "' of " + name);
      allKnown = false;
      continue;
    }
    // The label uses this type's name even for an inherited field, so "enabled" set on a Mover is
    // labelled "Mover.enabled".
    context.GuardField(name + "." + it.key(), [&] { field->read(target, it.value(), context); });
  }
  return allKnown;
}

Json TypeInfo::Write(const Object& source) const {
  Json out = Json::object();
  for (const std::type_info* baseType : bases) {
    const TypeInfo* base = TypeRegistry::Find(*baseType);
    if (!base) continue;
    Json b = base->Write(source);
    // On a name clash a later base overwrites an earlier one, and the type's own fields, written
    // last, overwrite both.
    for (auto it = b.begin(); it != b.end(); ++it) out[it.key()] = it.value();
  }
  for (const auto& f : fields)
    if (f.write) out[f.name] = f.write(source);
  return out;
}

// Both objects must really be of this type, because the copy functions cast them without a check.
void TypeInfo::Copy(Object& target, const Object& source, const ReferenceRemap& remap) const {
  for (const std::type_info* baseType : bases)
    if (const TypeInfo* base = TypeRegistry::Find(*baseType)) base->Copy(target, source, remap);
  for (const auto& f : fields)
    if (f.copy) f.copy(target, source, remap);
}

}  // namespace Engine
