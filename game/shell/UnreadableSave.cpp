#include "game/shell/UnreadableSave.h"

#include "engine/core/Log.h"
#include "engine/scene/PlayerPrefs.h"

namespace Game::Scripts::Infrastructure {

std::string UnreadableSave::BackupKey(const std::string& key, int attempt) {
  std::string backup = key + ".Unreadable";
  if (attempt > 1) backup += "." + std::to_string(attempt);
  return backup;
}

std::string UnreadableSave::Keep(const std::string& key, const std::string& text, const std::string& reason) {
  int attempt = 1;
  while (Engine::PlayerPrefs::HasKey(BackupKey(key, attempt))) ++attempt;
  const std::string backup = BackupKey(key, attempt);
  Engine::PlayerPrefs::SetString(backup, text);
  Engine::Log::Error("The saved preference '" + key + "' is unreadable (" + reason + "); its text is kept under '" +
                     backup + "' and a fresh record is started");
  return backup;
}

}  // namespace Game::Scripts::Infrastructure
