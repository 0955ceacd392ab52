#pragma once
// SceneCheckpointData: the highest checkpoint a player reached in a level built of scene-placed
// checkpoints; -1 when none was reached yet.
#include <cstdint>

namespace Game::Scripts::Menu {

struct SceneCheckpointData {
  std::int32_t ID = -1;

  SceneCheckpointData() = default;
  explicit SceneCheckpointData(std::int32_t id) : ID(id) {}

  static void JsonFields(auto& field) { field("ID", &SceneCheckpointData::ID); }
};

}  // namespace Game::Scripts::Menu
