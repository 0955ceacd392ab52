#pragma once
// CheckpointData: the number of the checkpoint the player saved at, -1 for none.
#include <cstdint>

namespace Game::Scripts::Infrastructure {

struct CheckpointData {
  std::int32_t CheckpointNumber = -1;

  CheckpointData() = default;
  explicit CheckpointData(std::int32_t checkpointNumber) : CheckpointNumber(checkpointNumber) {}

  static void JsonFields(auto& field) { field("CheckpointNumber", &CheckpointData::CheckpointNumber); }
};

}  // namespace Game::Scripts::Infrastructure
