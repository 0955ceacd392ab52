#pragma once
// LevelsData: the records of the levels a player has opened from the map-selection panel.
#include <vector>

#include "game/menu/LevelData.h"

namespace Game::Scripts::Menu {

class LevelsData {
 public:
  // The level's record; a level without one gets a fresh record, kept for the next call.
  LevelData& GetLevelDataByScene(ORBEX::Scenes scene);

  std::vector<LevelData> Levels;
};

}  // namespace Game::Scripts::Menu
