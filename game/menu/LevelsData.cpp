#include "game/menu/LevelsData.h"

#include <cstdint>
#include <string>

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
  stored.Levels.insert(stored.Levels.end(), _rowsOfUnknownScenes.begin(), _rowsOfUnknownScenes.end());
  const std::string text = Engine::Json::Write(stored, Engine::JsonForm::Game);
  if (Engine::PlayerPrefs::HasKey(StoreKey) && Engine::PlayerPrefs::GetString(StoreKey) == text) return;
  Engine::PlayerPrefs::SetString(StoreKey, text);
  Engine::PlayerPrefs::Save();
}

void LevelsData::Load() {
  Levels.clear();
  _rowsOfUnknownScenes.clear();
  if (!Engine::PlayerPrefs::HasKey(StoreKey)) return;
  const std::string text = Engine::PlayerPrefs::GetString(StoreKey);
  if (IsBlank(text)) return;  // nothing stored that could be lost
  std::string error;
  StoredLevels stored;
  if (Engine::Json::TryRead(text, stored, Engine::JsonForm::Game, error)) {
    for (std::size_t i = 0; i < stored.Levels.size(); ++i) {
      StoredLevel row;
      if (!Engine::Json::FromTree(stored.Levels[i], row, Engine::JsonForm::Game, error)) {
        error = "Levels[" + std::to_string(i) + "]." + error;
        break;
      }
      const ORBEX::Scenes scene = ORBEX::SceneFromName(row.Scene);
      if (scene == ORBEX::Scenes::None) {
        _rowsOfUnknownScenes.push_back(stored.Levels[i]);
        continue;
      }
      LevelData& level = Levels.emplace_back(scene);
      level.CheckpointData = row.CheckpointData;
      level.CompleteLevel = row.CompleteLevel;
      level.CheckpointCount = row.CheckpointCount;
    }
    if (error.empty()) return;
    Levels.clear();
    _rowsOfUnknownScenes.clear();
  }
  // Moved aside in one write of the store: the player's text is on disk at every moment, and
  // the next start does not copy it aside again.
  Infrastructure::UnreadableSave::Keep(StoreKey, text, error);
  Engine::PlayerPrefs::DeleteKey(StoreKey);
}

LevelsData& LevelsData::Current() { return Engine::Runtime::Current().GetSystem<CurrentLevels>().levels; }

}  // namespace Game::Scripts::Menu
