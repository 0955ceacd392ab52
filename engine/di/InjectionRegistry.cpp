/*
 * Runs the registered Construct methods on a component, using a table of entries and a cache that
 * maps a class to the indices of the entries that apply. The first object of a class tries every
 * entry; later ones go straight to the cached indices.
 */
#include "engine/di/InjectionRegistry.h"

#include "engine/core/Log.h"

namespace Engine {

// A function-local static is built on first use, so Register can be called from static
// initialisers in other files.
std::vector<InjectionRegistry::Entry>& InjectionRegistry::Entries() {
  static std::vector<Entry> entries;
  return entries;
}

std::unordered_map<std::type_index, std::vector<std::size_t>>& InjectionRegistry::Cache() {
  static std::unordered_map<std::type_index, std::vector<std::size_t>> cache;
  return cache;
}

void InjectionRegistry::InjectInto(Component* component, DiContainer& container) {
  // Dereferencing makes typeid yield the object's dynamic class, not Component.
  const std::type_index type(typeid(*component));
  auto cached = Cache().find(type);
  if (cached == Cache().end()) {
    // First sight of this class: try every entry and remember the ones that apply.
    std::vector<std::size_t> applying;
    for (std::size_t i = 0; i < Entries().size(); ++i) {
      bool applies = false;
      try {
        applies = Entries()[i].apply(component, container);
      } catch (const std::exception& e) {
        // The type check comes before anything in apply that can throw, so a throw means the entry
        // matches; it is cached and tried again on the next object.
        applies = true;
        Log::Error("Construct of " + component->Name() + " (" + DemangledTypeName(typeid(*component)) +
                   ") failed: " + e.what());
      } catch (...) {
        applies = true;
        Log::Error("Construct of " + component->Name() + " (" + DemangledTypeName(typeid(*component)) +
                   ") failed: " + DescribeCaught().message);
      }
      if (applies) applying.push_back(i);
    }
    Cache().emplace(type, std::move(applying));
    return;
  }
  for (std::size_t i : cached->second) {
    try {
      Entries()[i].apply(component, container);
    } catch (const std::exception& e) {
      Log::Error("Construct of " + component->Name() + " (" + DemangledTypeName(typeid(*component)) +
                 ") failed: " + e.what());
    } catch (...) {
      Log::Error("Construct of " + component->Name() + " (" + DemangledTypeName(typeid(*component)) +
                 ") failed: " + DescribeCaught().message);
    }
  }
}

}  // namespace Engine
