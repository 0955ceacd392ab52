#pragma once
// BrainrotSpawner: makes one pickup of its brainrot at its spawn point, and another only once
// that one is gone (collected); the stage that owns it calls Spawn again when the player goes
// back. A second Spawn while the first pickup is still being created makes nothing.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/task/Task.h"
#include "game/progression/BrainrotBase.h"
#include "game/progression/BrainrotsConfig.h"

namespace Engine {
class DiContainer;
}
namespace Game::Scripts::Infrastructure {
class IAssetProvider;
}

namespace Game::Scripts::Brainrot {

class BrainrotSpawner final : public Engine::Behaviour {
 public:
  void Construct(std::shared_ptr<Infrastructure::IAssetProvider> assetProvider);
  void Spawn();

  BrainrotBase* Current() const { return _curBrainRot.Get(); }
  void SetUp(std::shared_ptr<Infrastructure::Configs::BrainrotsConfig> config, Engine::Transform* point);

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Start() override;

 private:
  void Inject(Engine::DiContainer& container);
  Engine::Task<> Create();

  std::shared_ptr<Infrastructure::Configs::BrainrotsConfig> brainrotConfig;
  Engine::Ref<Engine::Transform> spawnPoint;
  std::shared_ptr<Infrastructure::IAssetProvider> _assetProvider;
  Engine::Ref<BrainrotBase> _curBrainRot;
  bool _spawning = false;
};

}  // namespace Game::Scripts::Brainrot
