#pragma once
// ChestConfig: one kind of chest. Its Id also names the chest's cooldown timer in the progress's
// time tracks, so it must differ from every other timer name; RefreshTime is that cooldown in
// minutes. Each drop pays its Count both into the inventory (as its item) and into a currency;
// Chance is a weight of any scale.
//
//   { "type": "ChestConfig", "Id": "ChestWooden", "Name": "Wooden chest", "RefreshTime": 5,
//     "Prefab": "Prefabs/Chests/ChestWooden",
//     "ChestDrops": [ { "ItemConfig": "StaticData/ChestItems/CoinPouch", "ResourceType": "Coins",
//                       "Count": 50, "Chance": 3 } ] }
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/game/TimeSpan.h"
#include "game/progression/ItemConfig.h"
#include "game/progression/PrefabConfig.h"
#include "game/shell/Currency/ResourceType.h"

namespace Game::Scripts::Infrastructure::Configs {

struct ChestDrop {
  using IsDataStruct = void;
  std::shared_ptr<Configs::ItemConfig> ItemConfig;
  GameResources::ResourceType ResourceType = GameResources::ResourceType::Coins;
  std::int32_t Count = 0;
  float Chance = 0;
};

class ChestConfig : public PrefabConfig {
 public:
  std::string Id;
  std::string Name;
  std::int32_t RefreshTime = 0;  // minutes
  std::vector<ChestDrop> ChestDrops;

  RootComposition::TimeSpan Cooldown() const {
    return std::chrono::duration_cast<RootComposition::TimeSpan>(std::chrono::minutes(RefreshTime));
  }

  static const bool registered;
};

}  // namespace Game::Scripts::Infrastructure::Configs
