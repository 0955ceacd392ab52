#pragma once
// PreferenceKill: models killing the game at a chosen moment, for tests of what survives. A
// kill keeps only what the preference store has flushed to disk: Disk() is what a kill now
// would leave (take it inside a listener to kill "between" two writes of an operation), and
// RestartFrom() puts such a file back and drops every value in memory, as the next run
// would find them. Objects that read the store when made (the currencies) are made again
// after it. Test code only.
#include <fstream>
#include <string>

#include "engine/scene/AtomicFile.h"
#include "engine/scene/PlayerPrefs.h"

namespace Game::Testing {

class PreferenceKill {
 public:
  static std::string Disk() {
    std::string text;
    Engine::AtomicFile::Read(Engine::PlayerPrefs::FilePath(), text);
    return text;
  }
  static void RestartFrom(const std::string& disk) {
    std::ofstream(Engine::PlayerPrefs::FilePath(), std::ios::binary | std::ios::trunc) << disk;
    Engine::PlayerPrefs::Reload();
  }
};

}  // namespace Game::Testing
