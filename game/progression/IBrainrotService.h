#pragma once
// IBrainrotService: the brainrot configurations of the static data and the act of collecting
// one into the inventory.
#include <memory>
#include <string>
#include <vector>

namespace Game::Scripts::Infrastructure::Configs {
class BrainrotsConfig;
}

namespace Game::Scripts::Infrastructure {

class IBrainrotService {
 public:
  virtual ~IBrainrotService() = default;
  // The database's own list, not a copy.
  virtual const std::vector<std::shared_ptr<Configs::BrainrotsConfig>>& GetAllConfigs() = 0;
  // Null when no configuration has the id.
  virtual std::shared_ptr<Configs::BrainrotsConfig> GetConfig(const std::string& id) = 0;
  virtual void CollectBrainrot(const std::shared_ptr<Configs::BrainrotsConfig>& config) = 0;
};

}  // namespace Game::Scripts::Infrastructure
