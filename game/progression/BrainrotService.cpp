/*
 * Looks brainrots up in the static data and turns a pick-up into one inventory copy plus its
 * analytics and log line. Lookups go straight to the database helper, so this class caches
 * nothing.
 */
#include "game/progression/BrainrotService.h"

#include "engine/core/Log.h"
#include "framework/core/AnalyticsManager.h"
#include "game/progression/BrainrotDatabase.h"

namespace Game::Scripts::Infrastructure {

BrainrotService::BrainrotService(std::shared_ptr<IStaticDataService> staticDataService,
                                 std::shared_ptr<IInventoryService> inventoryService)
    : _staticDataService(std::move(staticDataService)), _inventoryService(std::move(inventoryService)) {}

const std::vector<std::shared_ptr<Configs::BrainrotsConfig>>& BrainrotService::GetAllConfigs() {
  return BrainrotDatabase::ListOf(*_staticDataService);
}

std::shared_ptr<Configs::BrainrotsConfig> BrainrotService::GetConfig(const std::string& id) {
  return BrainrotDatabase::Find(*_staticDataService, id);
}

void BrainrotService::CollectBrainrot(const std::shared_ptr<Configs::BrainrotsConfig>& config) {
  if (!config) {
    Engine::Log::Error("BrainrotService: asked to collect no brainrot");
    return;
  }
  ORBEX::AnalyticsManager::Log("Collect_Brainrot", config->Id);
  _inventoryService->AddItem(config->Id, 1);
  // Read after AddItem so that a new kind is already counted. The number is of kinds, not copies:
  // two Bonkos and one Capuccio give count_2.
  ORBEX::AnalyticsManager::Log("Count_Brainrot", "count_" + std::to_string(_inventoryService->GetAllItemsQuantity()));
  Engine::Log::Info("Collected Brainrot: " + config->Id);
}

}  // namespace Game::Scripts::Infrastructure
