#pragma once
// IFactoryContainer: factories by class. Level loads call Cleanup() on every factory and hand
// the progress record to every reader; saves ask every writer first. The lists are new
// copies, factory after factory in registration order, and empty (never absent) when
// nothing is registered.
#include <memory>
#include <typeinfo>
#include <vector>

#include "game/shell/IFactory.h"

namespace Game::Scripts::Infrastructure::Factories {

class IFactoryContainer {
 public:
  virtual ~IFactoryContainer() = default;
  virtual std::vector<std::shared_ptr<IFactory>> Factories() const = 0;
  virtual std::vector<std::shared_ptr<ISaveProgressReader>> ProgressReaders() const = 0;
  virtual std::vector<std::shared_ptr<ISavedProgress>> ProgressWriters() const = 0;

  // The factory registered under class TType; throws std::out_of_range naming the class when
  // none was.
  template <typename TType>
  std::shared_ptr<IFactory> Get() const {
    return Get(typeid(TType));
  }
  // Registers the factory under class TType, replacing an earlier one in its place.
  template <typename TType>
  void Set(std::shared_ptr<IFactory> factory) {
    Set(typeid(TType), std::move(factory));
  }

  virtual std::shared_ptr<IFactory> Get(const std::type_info& type) const = 0;
  // A null factory is refused with a warning.
  virtual void Set(const std::type_info& type, std::shared_ptr<IFactory> factory) = 0;
};

}  // namespace Game::Scripts::Infrastructure::Factories
