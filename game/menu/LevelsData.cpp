#include "game/menu/LevelsData.h"

#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/io/Json.h"
#include "engine/scene/PlayerPrefs.h"
#include "game/shell/UnreadableSave.h"

namespace Game::Scripts::Menu {
namespace {

// A level as stored: by its scene's name, which outlives a renumbering of the scenes.
struct StoredLevel {
  std::string Scene;
  SceneCheckpointData CheckpointData;
  bool CompleteLevel = false;
  std::int32_t CheckpointCount = 0;

  static void JsonFields(auto& field) {
    field("Scene", &StoredLevel::Scene);
    field("CheckpointData", &StoredLevel::CheckpointData);
    field("CompleteLevel", &StoredLevel::CompleteLevel);
    field("CheckpointCount", &StoredLevel::CheckpointCount);
  }
};

// The rows stay trees until each is read, so a row of an unknown scene goes back unchanged.
struct StoredLevels {
  std::vector<Engine::Json::Tree> Levels;

  static void JsonFields(auto& field) { field("Levels", &StoredLevels::Levels); }
};

// The records of this runtime, read from the store when first asked for.
struct CurrentLevels : Engine::RuntimeSystem {
  CurrentLevels() { levels.Load(); }
  LevelsData levels;
};

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// The rows of the build's scenes, each scene's first; a row of another scene and a scene's
// later rows go to `keptAsTheyAre`. False with the reason when any row cannot be read.
bool ReadRows(const std::string& text, std::vector<std::pair<ORBEX::Scenes, StoredLevel>>& rows,
              std::vector<Engine::Json::Tree>& keptAsTheyAre, std::string& error) {
  StoredLevels stored;
  if (!Engine::Json::TryRead(text, stored, Engine::JsonForm::Game, error)) return false;
  std::set<ORBEX::Scenes> seen;
  for (std::size_t i = 0; i < stored.Levels.size(); ++i) {
    StoredLevel row;
    if (!Engine::Json::FromTree(stored.Levels[i], row, Engine::JsonForm::Game, error)) {
      error = "Levels[" + std::to_string(i) + "]: " + error;
      return false;
    }
    const ORBEX::Scenes scene = ORBEX::SceneFromName(row.Scene);
    if (scene == ORBEX::Scenes::None || !seen.insert(scene).second) keptAsTheyAre.push_back(stored.Levels[i]);
    else rows.emplace_back(scene, row);
  }
  return true;
}

}  // namespace

LevelData& LevelsData::GetLevelDataByScene(ORBEX::Scenes scene) {
  for (LevelData& level : Levels)
    if (level.Scene == scene) return level;
  return Levels.emplace_back(scene);
}

void LevelsData::Save() const {
  StoredLevels stored;
  for (const LevelData& level : Levels)
    stored.Levels.push_back(Engine::Json::ToTree(StoredLevel{ORBEX::SceneName(level.Scene), level.CheckpointData,
                                                             level.CompleteLevel, level.CheckpointCount},
                                                 Engine::JsonForm::Game));
  stored.Levels.insert(stored.Levels.end(), _rowsKeptAsTheyAre.begin(), _rowsKeptAsTheyAre.end());
  const std::string text = Engine::Json::Write(stored, Engine::JsonForm::Game);
  if (Engine::PlayerPrefs::HasKey(StoreKey) && Engine::PlayerPrefs::GetString(StoreKey) == text) return;
  Engine::PlayerPrefs::SetString(StoreKey, text);
  Engine::PlayerPrefs::Save();
}

void LevelsData::Load() {
  // In place: the map cards hold their records.
  for (LevelData& level : Levels) level = LevelData(level.Scene);
  _rowsKeptAsTheyAre.clear();
  if (!Engine::PlayerPrefs::HasKey(StoreKey)) return;
  const std::string text = Engine::PlayerPrefs::GetString(StoreKey);
  if (IsBlank(text)) return;  // nothing stored that could be lost
  std::vector<std::pair<ORBEX::Scenes, StoredLevel>> rows;
  std::string error;
  if (!ReadRows(text, rows, _rowsKeptAsTheyAre, error)) {
    _rowsKeptAsTheyAre.clear();
    // Moved aside in one write of the store: the player's text is on disk at every moment,
    // and the next start does not copy it aside again.
    Infrastructure::UnreadableSave::Keep(StoreKey, text, error);
    Engine::PlayerPrefs::DeleteKey(StoreKey);
    return;
  }
  for (const auto& [scene, row] : rows) {
    LevelData& level = GetLevelDataByScene(scene);
    level.CheckpointData = row.CheckpointData;
    level.CompleteLevel = row.CompleteLevel;
    level.CheckpointCount = row.CheckpointCount;
  }
}

LevelsData& LevelsData::Current() { return Engine::Runtime::Current().GetSystem<CurrentLevels>().levels; }

}  // namespace Game::Scripts::Menu
