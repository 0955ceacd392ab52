#pragma once
// IStaticDataService: the configuration and data assets, loaded by LoadAll() at start-up.
// Both are null until then, and the one whose resource is missing or unreadable stays null
// (the load logs which file).
#include <memory>

#include "engine/task/Task.h"
#include "game/shell/ConfigsProvider.h"
#include "game/shell/DataProvider.h"
#include "game/shell/IService.h"

namespace Game::Scripts::Infrastructure {

class IStaticDataService : public IService {
 public:
  virtual std::shared_ptr<ConfigsProvider> Configs() const = 0;
  virtual std::shared_ptr<DataProvider> Data() const = 0;
  // Completes inside the call (both assets load at once); callers need not await it.
  virtual Engine::Task<> LoadAll() = 0;
};

}  // namespace Game::Scripts::Infrastructure
