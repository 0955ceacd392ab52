#pragma once
// CheckpointData: the record of a level built of scene-placed checkpoints: the ID of the
// highest checkpoint the player reached, -1 before the first. The level's checkpoint system
// and whoever keeps the record between runs share one instance, so a rise is seen by both.
#include <cstdint>

namespace Game::Scripts::CheckpointSystem {

struct CheckpointData {
  std::int32_t ID = -1;

  CheckpointData() = default;
  explicit CheckpointData(std::int32_t id) : ID(id) {}
};

}  // namespace Game::Scripts::CheckpointSystem
