#include "game/menu/LevelsData.h"

#include "engine/core/Runtime.h"

namespace Game::Scripts::Menu {

LevelData& LevelsData::GetLevelDataByScene(ORBEX::Scenes scene) {
  for (LevelData& level : Levels)
    if (level.Scene == scene) return level;
  return Levels.emplace_back(scene);
}

LevelsData& LevelsData::Current() {
  static LevelsData current;
  static const bool clearedOnReset = [] {
    Engine::Runtime::AddResetHook([] { current.Levels.clear(); });
    return true;
  }();
  (void)clearedOnReset;
  return current;
}

}  // namespace Game::Scripts::Menu
