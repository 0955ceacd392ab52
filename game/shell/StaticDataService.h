#pragma once
// StaticDataService: copies of the "ConfigsProvider" and "DataProvider" assets made through
// the asset provider, so run-time changes to them are never kept.
#include <memory>

#include "game/shell/IAssetProvider.h"
#include "game/shell/IStaticDataService.h"

namespace Game::Scripts::Infrastructure {

class StaticDataService final : public IStaticDataService {
 public:
  explicit StaticDataService(std::shared_ptr<IAssetProvider> assetProvider);

  std::shared_ptr<ConfigsProvider> Configs() const override { return _configs; }
  std::shared_ptr<DataProvider> Data() const override { return _data; }
  Engine::Task<> LoadAll() override;

 private:
  std::shared_ptr<IAssetProvider> _assetProvider;
  std::shared_ptr<ConfigsProvider> _configs;
  std::shared_ptr<DataProvider> _data;
};

}  // namespace Game::Scripts::Infrastructure
