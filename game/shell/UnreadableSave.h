#pragma once
// UnreadableSave: keeps a stored text that could not be read, so starting afresh never
// overwrites the player's only copy. The text goes to the first free key of
// <key>.Unreadable, <key>.Unreadable.2, ... and an error names both keys.
#include <string>

namespace Game::Scripts::Infrastructure {

class UnreadableSave {
 public:
  // Returns the backup key the text went to.
  static std::string Keep(const std::string& key, const std::string& text, const std::string& reason);

 private:
  static std::string BackupKey(const std::string& key, int attempt);
};

}  // namespace Game::Scripts::Infrastructure
