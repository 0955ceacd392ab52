#pragma once
// SaveLoadService: the progress record under the preference "Progress" and custom records in
// files under the persistent-data folder.
//
// An unreadable "Progress" text (malformed or truncated JSON, binary garbage, values of the
// wrong type) is kept by UnreadableSave under "Progress.Unreadable" (or the next free
// numbered key) and logged with that key; LoadProgress then reports no record, so the
// start-up begins a fresh one without overwriting the player's only copy.
#include <memory>
#include <optional>
#include <string>

#include "game/shell/IPlayerProgressService.h"
#include "game/shell/ISaveLoadService.h"

namespace Game::Scripts::Infrastructure::Factories {
class IFactoryContainer;
}

namespace Game::Scripts::Infrastructure {

class SaveLoadService final : public ISaveLoadService {
 public:
  static constexpr const char* ProgressKey = "Progress";

  SaveLoadService(std::shared_ptr<Factories::IFactoryContainer> factoryContainer,
                  std::shared_ptr<IPlayerProgressService> progressService);

  void SaveProgress() override;
  std::shared_ptr<PlayerProgress> LoadProgress() override;

  void WriteCustomText(const std::string& path, const std::string& text) override;
  std::optional<std::string> ReadCustomText(const std::string& path) override;

 private:
  std::shared_ptr<Factories::IFactoryContainer> _factoryContainer;
  std::shared_ptr<IPlayerProgressService> _progressService;
};

}  // namespace Game::Scripts::Infrastructure
