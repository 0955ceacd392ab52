#pragma once
// FactoryContainer: IFactoryContainer over a map kept in registration order (a replaced
// factory keeps its place), created empty.
#include <typeindex>
#include <utility>

#include "game/shell/IFactoryContainer.h"

namespace Game::Scripts::Infrastructure::Factories {

class FactoryContainer final : public IFactoryContainer {
 public:
  using IFactoryContainer::Get;
  using IFactoryContainer::Set;

  std::vector<std::shared_ptr<IFactory>> Factories() const override;
  std::vector<std::shared_ptr<ISaveProgressReader>> ProgressReaders() const override;
  std::vector<std::shared_ptr<ISavedProgress>> ProgressWriters() const override;
  std::shared_ptr<IFactory> Get(const std::type_info& type) const override;
  void Set(const std::type_info& type, std::shared_ptr<IFactory> factory) override;

 private:
  std::vector<std::pair<std::type_index, std::shared_ptr<IFactory>>> _factories;
};

}  // namespace Game::Scripts::Infrastructure::Factories
