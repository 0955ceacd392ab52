#pragma once
// LevelService: the level of each collected brainrot, kept in the progress record's
// LevelUpData. A brainrot first shown in the wiki gets level 0 (OpenBrainrot, saved with the
// next save); each claim raises it by one (UpLevel), saved and flushed at once so a raised
// level and the reward paid for it are never told apart by a kill.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "game/progression/ILevelService.h"
#include "game/shell/IPlayerProgressService.h"
#include "game/shell/ISaveLoadService.h"
#include "game/shell/IStaticDataService.h"

namespace Game::Scripts::Infrastructure {

class LevelService final : public ILevelService {
 public:
  LevelService(std::shared_ptr<IPlayerProgressService> progressService,
               std::shared_ptr<IStaticDataService> staticDataService,
               std::shared_ptr<ISaveLoadService> saveLoadService);

  // Never raised: levels rise by claims, not by experience, and are never reset.
  void AddOnXpAdded(LevelHandler handler) override { _onXpAdded.Add(std::move(handler)); }
  void RemoveOnXpAdded(const LevelHandler& handler) override { _onXpAdded.Remove(handler); }
  void AddOnLevelUp(LevelHandler handler) override { _onLevelUp.Add(std::move(handler)); }
  void RemoveOnLevelUp(const LevelHandler& handler) override { _onLevelUp.Remove(handler); }
  void AddOnLevelReset(LevelHandler handler) override { _onLevelReset.Add(std::move(handler)); }
  void RemoveOnLevelReset(const LevelHandler& handler) override { _onLevelReset.Remove(handler); }

  int GetCurrentLevel(const std::string& id) override;
  // An id without a level gets level 0, not 1 (the first claim only opens the brainrot).
  bool UpLevel(const std::string& itemId) override;
  void OpenBrainrot(const std::string& itemId) override;

 private:
  // Null, logged, before the record is loaded.
  std::map<std::string, std::int32_t>* Levels();

  std::shared_ptr<IPlayerProgressService> _progressService;
  std::shared_ptr<IStaticDataService> _staticDataService;
  std::shared_ptr<ISaveLoadService> _saveLoadService;

  Engine::Event<> _onXpAdded;
  Engine::Event<> _onLevelUp;
  Engine::Event<> _onLevelReset;
};

}  // namespace Game::Scripts::Infrastructure
