#pragma once
// LevelsData: the records of the levels a player has opened from the map-selection panel.
// Current() is the records of this run, which a scene-placed level reads its checkpoint from
// and writes its progress back to; a runtime reset starts them afresh.
#include <deque>

#include "game/menu/LevelData.h"

namespace Game::Scripts::Menu {

class LevelsData {
 public:
  // The level's record; a level without one gets a fresh record, kept for the next call.
  LevelData& GetLevelDataByScene(ORBEX::Scenes scene);
  static LevelsData& Current();

  // A deque: the map cards hold their records, which must stay put as others are added.
  std::deque<LevelData> Levels;
};

}  // namespace Game::Scripts::Menu
