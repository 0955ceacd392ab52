#pragma once
// LevelsData: the records of the levels a player has opened from the map-selection panel.
// Current() is the player's records, which a scene-placed level reads its checkpoint from and
// writes its progress back to; they are read from the preference store once a runtime, on
// first use, and Save() keeps them there after each change, so a restart finds them again.
//
// The stored text is {"Levels": [{"Scene": "GameScene", "CheckpointData": {"ID": 3},
// "CompleteLevel": false, "CheckpointCount": 12}, ...]}, a level named by its scene's name.
// A row naming a scene this build lacks (or a scene's second row) is kept as it is and
// written back after the others.
// A text that cannot be read is logged with the key and moved aside (UnreadableSave): the copy
// and the removal reach the disk in the store's next write together; the records start empty.
#include <deque>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/menu/LevelData.h"

namespace Game::Scripts::Menu {

class LevelsData {
 public:
  static constexpr const char* StoreKey = "LevelsData";

  // The level's record; a level without one gets a fresh record, kept for the next call.
  LevelData& GetLevelDataByScene(ORBEX::Scenes scene);
  // Writes the records to the preference store and flushes it; an unchanged text is not
  // written again.
  void Save() const;
  // Sets the records to the stored ones (fresh when nothing readable is stored), in place: a
  // record already handed out stays where it is.
  void Load();
  static LevelsData& Current();

  // A deque: the map cards hold their records, which must stay put as others are added.
  std::deque<LevelData> Levels;

 private:
  std::vector<nlohmann::ordered_json> _rowsKeptAsTheyAre;
};

}  // namespace Game::Scripts::Menu
