#pragma once
// IBrainrotService: the brainrot configurations of the static data and the act of collecting
// one into the inventory.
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
  virtual const std::vector<Configs::BrainrotsConfig*>& GetAllConfigs() = 0;
  // Null when no configuration has the id.
  virtual Configs::BrainrotsConfig* GetConfig(const std::string& id) = 0;
  virtual void CollectBrainrot(Configs::BrainrotsConfig* config) = 0;
};

}  // namespace Game::Scripts::Infrastructure
