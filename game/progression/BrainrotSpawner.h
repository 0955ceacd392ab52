#pragma once
// BrainrotSpawner: makes one pickup of its brainrot at its spawn point, and another only once
// that one is gone (collected); the stage that owns it calls Spawn again when the player goes
// back. A second Spawn while the first pickup is still being created makes nothing.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/task/Task.h"
#include "game/progression/BrainrotBase.h"
#include "game/progression/BrainrotsConfig.h"
#include "game/progression/ConfiguredSpawner.h"

namespace Game::Scripts::Brainrot {

class BrainrotSpawner final : public ConfiguredSpawner<BrainrotBase, Infrastructure::Configs::BrainrotsConfig> {
 public:
  BrainrotSpawner() : ConfiguredSpawner("BrainrotSpawner", "brainrotConfig", "pickup") {}

  void Spawn();

  BrainrotBase* Current() const { return _curBrainRot.Get(); }
  void SetUp(std::shared_ptr<Infrastructure::Configs::BrainrotsConfig> brainrotConfig, Engine::Transform* point);

  static const bool registered;

 protected:
  void Start() override;

 private:
  Engine::Task<> Create();

  Engine::Ref<Engine::Transform> spawnPoint;
  Engine::Ref<BrainrotBase> _curBrainRot;
  bool _spawning = false;
};

}  // namespace Game::Scripts::Brainrot
