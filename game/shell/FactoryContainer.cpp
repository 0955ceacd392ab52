/*
 * Keeps factories in a list of type and factory pairs, where Set and Get search linearly for an
 * equal type, so a type has at most one entry. Set is the only writer and refuses null, which is
 * why the two progress lists can call into each factory without a check. The listing methods build
 * a fresh vector on each call.
 */
#include "game/shell/FactoryContainer.h"

#include <stdexcept>

#include "engine/core/Log.h"

namespace Game::Scripts::Infrastructure::Factories {

std::vector<std::shared_ptr<IFactory>> FactoryContainer::Factories() const {
  std::vector<std::shared_ptr<IFactory>> factories;
  factories.reserve(_factories.size());
  for (const auto& [type, factory] : _factories) factories.push_back(factory);
  return factories;
}

std::vector<std::shared_ptr<ISaveProgressReader>> FactoryContainer::ProgressReaders() const {
  std::vector<std::shared_ptr<ISaveProgressReader>> readers;
  for (const auto& [type, factory] : _factories) {
    auto own = factory->ProgressReaders();
    readers.insert(readers.end(), own.begin(), own.end());
  }
  return readers;
}

std::vector<std::shared_ptr<ISavedProgress>> FactoryContainer::ProgressWriters() const {
  std::vector<std::shared_ptr<ISavedProgress>> writers;
  for (const auto& [type, factory] : _factories) {
    auto own = factory->SavedProgresses();
    writers.insert(writers.end(), own.begin(), own.end());
  }
  return writers;
}

std::shared_ptr<IFactory> FactoryContainer::Get(const std::type_info& type) const {
  for (const auto& [registered, factory] : _factories)
    if (registered == std::type_index(type)) return factory;
  throw std::out_of_range("FactoryContainer: no factory is registered under " + Engine::DemangledTypeName(type));
}

void FactoryContainer::Set(const std::type_info& type, std::shared_ptr<IFactory> factory) {
  if (!factory) {
    Engine::Log::Warning("FactoryContainer: a null factory for " + Engine::DemangledTypeName(type) +
                         " is not registered");
    return;
  }
  // Without this search a second Set would append a duplicate that Get never reaches, since Get
  // returns the first match, while the lists would carry both factories.
  for (auto& [registered, existing] : _factories)
    if (registered == std::type_index(type)) {
      existing = std::move(factory);
      return;
    }
  _factories.emplace_back(type, std::move(factory));
}

}  // namespace Game::Scripts::Infrastructure::Factories
