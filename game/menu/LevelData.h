#pragma once
// LevelData: what the map-selection panel knows of one level: the checkpoint reached, whether
// the level was completed and how many checkpoints it has (for the progress shown on its card).
#include <cstdint>

#include "framework/game/Scenes.h"
#include "game/menu/SceneCheckpointData.h"

namespace Game::Scripts::Menu {

class LevelData {
 public:
  explicit LevelData(ORBEX::Scenes scene) : Scene(scene) {}

  // Percent of the checkpoints reached, cut toward zero; 0 without checkpoints or progress.
  int CheckpointProgress() const;
  // A new game of the level: not completed, no checkpoint reached.
  void ResetLevelData();

  ORBEX::Scenes Scene;
  SceneCheckpointData CheckpointData{-1};
  bool CompleteLevel = false;
  std::int32_t CheckpointCount = 0;
};

}  // namespace Game::Scripts::Menu
