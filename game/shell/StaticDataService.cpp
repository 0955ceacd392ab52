/*
 * Loads two provider assets in turn and checks that the assets they refer to are there. LoadAll
 * awaits LoadOne for each and keeps the result, then passes each expected field to RequirePart.
 * Problems are logged rather than thrown, so after a load that fails with a standard exception the
 * matching member is null and the rest still runs.
 */
#include "game/shell/StaticDataService.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "game/shell/GameAssetPath.h"

namespace Game::Scripts::Infrastructure {
namespace {

// Used for error messages only; loading takes the short path. A path "A" gives the resource root
// followed by "/A.json".
std::string FileOf(const char* path) { return Engine::Resources::Root() + "/" + path + ".json"; }

// Each asset loads on its own: a broken file leaves its asset null and the other loads.
template <typename Asset>
Engine::Task<std::shared_ptr<Asset>> LoadOne(IAssetProvider& assets, const char* path) {
  try {
    auto loading = assets.Instantiate<Asset>(path, nullptr);
    // Awaited inside the try, so a failure while the load is running is caught as well as one from
    // the call itself.
    co_return co_await loading;
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("StaticDataService: the static data '") + path + "' (" + FileOf(path) +
                       ") did not load: " + e.what());
  }
  co_return nullptr;
}

// A provider that loaded but lacks one of its assets names the field, so the broken
// reference is found without reading the engine's warning.
void RequirePart(bool present, const char* provider, const char* field) {
  // Logs and returns, so several missing parts are each reported and the provider is kept.
  if (!present)
    Engine::Log::Error(std::string("StaticDataService: ") + provider + "." + field +
                       " is missing: " + FileOf(provider) + " names no loadable " + field + " asset");
}

}  // namespace

StaticDataService::StaticDataService(std::shared_ptr<IAssetProvider> assetProvider)
    : _assetProvider(std::move(assetProvider)) {}

Engine::Task<> StaticDataService::LoadAll() {
  auto configs = LoadOne<ConfigsProvider>(*_assetProvider, GameAssetPath::ConfigsProvider);
  _configs = co_await configs;
  auto data = LoadOne<DataProvider>(*_assetProvider, GameAssetPath::DataProvider);
  _data = co_await data;
  // A null provider has no fields to read, so its parts are skipped.
  if (_configs) {
    RequirePart(_configs->DailyRewardConfig != nullptr, GameAssetPath::ConfigsProvider, "DailyRewardConfig");
    RequirePart(_configs->CharacterStatsConfig != nullptr, GameAssetPath::ConfigsProvider, "CharacterStatsConfig");
    RequirePart(_configs->CameraLookConfig != nullptr, GameAssetPath::ConfigsProvider, "CameraLookConfig");
    RequirePart(_configs->LevelUpConfig != nullptr, GameAssetPath::ConfigsProvider, "LevelUpConfig");
  }
  if (_data) {
    RequirePart(_data->ItemsDatabase != nullptr, GameAssetPath::DataProvider, "ItemsDatabase");
    RequirePart(_data->LevelsDatabase != nullptr, GameAssetPath::DataProvider, "LevelsDatabase");
    RequirePart(_data->BrainrotDatabase != nullptr, GameAssetPath::DataProvider, "BrainrotDatabase");
    RequirePart(_data->CustomizeCharacterDatabase != nullptr, GameAssetPath::DataProvider,
                "CustomizeCharacterDatabase");
  }
}

}  // namespace Game::Scripts::Infrastructure
