/*
 * Reads and raises levels directly in the map of the current progress record, which is fetched
 * anew on each call. Without a record, reads give 0 and changes are refused. A raise checks the
 * database, changes the map, saves, and only then notifies listeners.
 */
#include "game/progression/LevelService.h"

#include "engine/core/Log.h"
#include "engine/scene/PlayerPrefs.h"
#include "game/progression/BrainrotDatabase.h"

namespace Game::Scripts::Infrastructure {

LevelService::LevelService(std::shared_ptr<IPlayerProgressService> progressService,
                           std::shared_ptr<IStaticDataService> staticDataService,
                           std::shared_ptr<ISaveLoadService> saveLoadService)
    : _progressService(std::move(progressService)), _staticDataService(std::move(staticDataService)),
      _saveLoadService(std::move(saveLoadService)) {}

std::map<std::string, std::int32_t>* LevelService::Levels() {
  const std::shared_ptr<PlayerProgress> progress = _progressService->Progress();
  if (!progress || !progress->LevelUpData) {
    Engine::Log::Error("LevelService: the progress record is not loaded yet; the levels are left as they are");
    return nullptr;
  }
  // Points into the record, so callers use it at once and do not keep it.
  return &progress->LevelUpData->Levels;
}

int LevelService::GetCurrentLevel(const std::string& id) {
  const auto* levels = Levels();
  if (!levels) return 0;
  auto found = levels->find(id);
  return found == levels->end() ? 0 : found->second;
}

bool LevelService::UpLevel(const std::string& itemId) {
  if (!BrainrotDatabase::Find(*_staticDataService, itemId)) {
    Engine::Log::Error("Error: Item with ID '" + itemId + "' is not available in the database.");
    return false;
  }
  auto* levels = Levels();
  if (!levels) return false;
  auto found = levels->find(itemId);
  // Successive claims on an unstored id give 0, 1, 2; if OpenBrainrot has already stored 0, the
  // first claim gives 1.
  if (found == levels->end()) (*levels)[itemId] = 0;
  else ++found->second;
  _saveLoadService->SaveProgress();
  Engine::PlayerPrefs::Save();
  // Comes after the save and flush, so a handler finds the new level already stored.
  _onLevelUp.Invoke();
  return true;
}

void LevelService::OpenBrainrot(const std::string& itemId) {
  auto* levels = Levels();
  if (levels && !levels->contains(itemId)) (*levels)[itemId] = 0;
}

}  // namespace Game::Scripts::Infrastructure
