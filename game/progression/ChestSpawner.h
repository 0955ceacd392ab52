#pragma once
// ChestSpawner: places a chest of its configuration in the level when the level starts, made
// from the configuration's template under the parent (the spawner itself when none is set).
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/progression/BaseChest.h"
#include "game/progression/ChestConfig.h"
#include "game/progression/ConfiguredSpawner.h"

namespace Game::Scripts::Chest {

class ChestSpawner final : public ConfiguredSpawner<BaseChest, Infrastructure::Configs::ChestConfig> {
 public:
  ChestSpawner() : ConfiguredSpawner("ChestSpawner", "chestConfig", "chest") {}

  static const bool registered;

 protected:
  void Start() override;

 private:
  Engine::Ref<Engine::Transform> parent;
};

}  // namespace Game::Scripts::Chest
