#pragma once
// CheckpointsData: a stored checkpoint record that starts past the first checkpoint (ID 1), for
// a level that is entered beyond its start.
#include "game/gameplay/CheckpointData.h"

namespace Game::Scripts::CheckpointSystem {

struct CheckpointsData {
  Game::Scripts::CheckpointSystem::CheckpointData CheckpointData{1};
};

}  // namespace Game::Scripts::CheckpointSystem
