#pragma once
// ChestSpawner: places a chest of its configuration in the level when the level starts, made
// from the configuration's template under the parent (the spawner itself when none is set).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/task/Task.h"
#include "game/progression/BaseChest.h"
#include "game/progression/ChestConfig.h"

namespace Engine {
class DiContainer;
}
namespace Game::Scripts::Infrastructure {
class IAssetProvider;
}

namespace Game::Scripts::Chest {

class ChestSpawner final : public Engine::Behaviour {
 public:
  void Construct(std::shared_ptr<Infrastructure::IAssetProvider> assetProvider);

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Start() override;

 private:
  void Inject(Engine::DiContainer& container);
  Engine::Task<> Create();

  std::shared_ptr<Infrastructure::Configs::ChestConfig> chestConfig;
  Engine::Ref<Engine::Transform> parent;
  std::shared_ptr<Infrastructure::IAssetProvider> _assetProvider;
};

}  // namespace Game::Scripts::Chest
