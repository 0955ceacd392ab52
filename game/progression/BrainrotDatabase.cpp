/*
 * Looks up brainrot configs in the loaded static data. Find scans the list that ListOf returns, so
 * before loading it finds nothing rather than failing.
 */
#include "game/progression/BrainrotDatabase.h"

#include "engine/scene/TypeRegistry.h"
#include "game/shell/IStaticDataService.h"

namespace Game::Scripts::Infrastructure {

const bool BrainrotDatabase::registered = Engine::TypeBuilder<BrainrotDatabase>("BrainrotDatabase")
                                              .Field("BrainrotsConfigs", &BrainrotDatabase::BrainrotsConfigs)
                                              .Done();

const BrainrotDatabase::ConfigList& BrainrotDatabase::ListOf(const IStaticDataService& staticData) {
  // Static because the function returns a reference, which must stay valid after the call when
  // there is no database.
  static const ConfigList none;
  const std::shared_ptr<DataProvider> data = staticData.Data();
  return data && data->BrainrotDatabase ? data->BrainrotDatabase->BrainrotsConfigs : none;
}

std::shared_ptr<Configs::BrainrotsConfig> BrainrotDatabase::Find(const IStaticDataService& staticData,
                                                                 const std::string& id) {
  // Null entries are skipped, and with duplicate ids the earlier one wins.
  for (const auto& config : ListOf(staticData))
    if (config && config->Id == id) return config;
  return nullptr;
}

}  // namespace Game::Scripts::Infrastructure
