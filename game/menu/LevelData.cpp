#include "game/menu/LevelData.h"

namespace Game::Scripts::Menu {

int LevelData::CheckpointProgress() const {
  if (CheckpointCount <= 0 || CheckpointData.ID < 0) return 0;
  // Single precision as the stored records were always shown; the cast cuts toward zero.
  const float percent = static_cast<float>(CheckpointData.ID) / static_cast<float>(CheckpointCount) * 100.0f;
  return static_cast<int>(percent);
}

void LevelData::ResetLevelData() {
  CompleteLevel = false;
  CheckpointData = SceneCheckpointData(-1);
}

}  // namespace Game::Scripts::Menu
