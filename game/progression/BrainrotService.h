#pragma once
// BrainrotService: the brainrot configurations of the static data, and collecting one: one
// copy into the inventory, with the "Collect_Brainrot" and "Count_Brainrot" analytics events.
#include <memory>

#include "game/progression/IBrainrotService.h"
#include "game/progression/IInventoryService.h"
#include "game/shell/IStaticDataService.h"

namespace Game::Scripts::Infrastructure {

class BrainrotService final : public IBrainrotService {
 public:
  BrainrotService(std::shared_ptr<IStaticDataService> staticDataService,
                  std::shared_ptr<IInventoryService> inventoryService);

  const std::vector<std::shared_ptr<Configs::BrainrotsConfig>>& GetAllConfigs() override;
  std::shared_ptr<Configs::BrainrotsConfig> GetConfig(const std::string& id) override;
  // A configuration the database does not hold is still reported; the inventory refuses it.
  void CollectBrainrot(const std::shared_ptr<Configs::BrainrotsConfig>& config) override;

 private:
  std::shared_ptr<IStaticDataService> _staticDataService;
  std::shared_ptr<IInventoryService> _inventoryService;
};

}  // namespace Game::Scripts::Infrastructure
