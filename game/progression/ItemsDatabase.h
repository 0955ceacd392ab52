#pragma once
// ItemsDatabase: the inventory items other than brainrots (a data asset of the static data).
// Each entry names the resource of one ItemConfig.
//
//   { "type": "ItemsDatabase", "ItemsConfigs": ["StaticData/Items/Sword", ...] }
#include <memory>
#include <vector>

#include "engine/scene/Resources.h"
#include "game/progression/ItemConfig.h"

namespace Game::Scripts::Infrastructure {

class ItemsDatabase : public Engine::DataAsset {
 public:
  std::vector<std::shared_ptr<Configs::ItemConfig>> ItemsConfigs;

  static const bool registered;
};

}  // namespace Game::Scripts::Infrastructure
