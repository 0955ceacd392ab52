#pragma once
// BotReplaySaveLoad: where replays live. Each level keeps its runs under its own scene's name
// (GameScene unless it names another): the recorder writes one-replay files numbered by the
// preference "BotReplay" into <persistent data>/<scene>/BotReplay_<n>.bytes; the bots read the
// several-replay files shipped under the resource folder BotReplays/<scene>, and the files
// recorded on this device too, so a run just recorded shows as a bot on the next start, before
// it is combined into a shipped file. A level's bots never replay another level's runs.
// A file that cannot be read is logged and skipped: the others still give their bots.
#include <memory>
#include <string>
#include <vector>

#include "framework/game/Scenes.h"
#include "game/multiplayer/BotReplay.h"

namespace Engine {
class TextAsset;
}

namespace Game::Scripts::BotSystem {

class BotReplaySaveLoad {
 public:
  static constexpr const char* BOT_REPLAY_PREFS_KEY = "BotReplay";
  static constexpr const char* FILE_NAME = "BotReplay_";
  static constexpr const char* RESOURCES_PATH = "BotReplays";
  static constexpr const char* FILE_FORMAT = ".bytes";

  // The number of the next file the recorder writes; set without flushing the store.
  static int CurrentBotReplayIndex();
  static void SetCurrentBotReplayIndex(int index);

  static std::string GetPersistentPath(ORBEX::Scenes scene, int fileIndex);
  // Writes a replay with samples to the next numbered file, then counts the number up; true
  // when it wrote one. A replay without samples, or a failed write, leaves the number alone.
  static bool SaveRecordToFileBin(const BotReplay& replay, ORBEX::Scenes scene = ORBEX::Scenes::GameScene);
  // Every replay shipped for the scene, file by file in path order.
  static std::vector<BotReplay> LoadAllReplaysFromResources(ORBEX::Scenes scene = ORBEX::Scenes::GameScene);
  // Every run of the scene recorded on this device, by file number.
  static std::vector<BotReplay> LoadAllRecordedReplays(ORBEX::Scenes scene = ORBEX::Scenes::GameScene);
  // Lets go of the loaded assets named BotReplay_*.
  static void UnloadResources(const std::vector<std::shared_ptr<Engine::TextAsset>>& assets);
};

}  // namespace Game::Scripts::BotSystem
