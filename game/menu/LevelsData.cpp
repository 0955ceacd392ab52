#include "game/menu/LevelsData.h"

namespace Game::Scripts::Menu {

LevelData& LevelsData::GetLevelDataByScene(ORBEX::Scenes scene) {
  for (LevelData& level : Levels)
    if (level.Scene == scene) return level;
  return Levels.emplace_back(scene);
}

}  // namespace Game::Scripts::Menu
