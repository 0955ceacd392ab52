#pragma once
// BrainrotDatabase: the collectible brainrots, in the order of the wiki (a data asset of the
// static data). Each entry names the resource of one BrainrotsConfig.
//
//   { "type": "BrainrotDatabase", "BrainrotsConfigs": ["StaticData/Brainrots/Bonko", ...] }
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Resources.h"
#include "game/progression/BrainrotsConfig.h"

namespace Game::Scripts::Infrastructure {

class IStaticDataService;

class BrainrotDatabase : public Engine::DataAsset {
 public:
  using ConfigList = std::vector<std::shared_ptr<Configs::BrainrotsConfig>>;

  ConfigList BrainrotsConfigs;

  // The loaded database's list; an empty one until the static data is loaded.
  static const ConfigList& ListOf(const IStaticDataService& staticData);
  // Its first entry with exactly this id; null when none has it.
  static std::shared_ptr<Configs::BrainrotsConfig> Find(const IStaticDataService& staticData, const std::string& id);

  static const bool registered;
};

}  // namespace Game::Scripts::Infrastructure
