#pragma once
// CoinsStarter: lends pooled coins to the checkpoints in the starter's reach and takes them
// back when a checkpoint leaves it. A checkpoint the player has entered and whose coin was
// taken is retired for good. A coin picked up without entering the checkpoint stays lent until
// the checkpoint leaves reach, so each visit shows at most one coin and the next visit another.
#include <memory>

#include "engine/scene/GameObjectTemplate.h"
#include "game/gameplay/Checkpoint.h"
#include "game/gameplay/Pool.h"
#include "game/gameplay/StarterMonoBehavior.h"

namespace Game::Scripts {
class PickableResource;
}

namespace Starter::Implementations {

class CoinsStarter : public Starters::StarterMonoBehavior<Game::Scripts::CheckpointSystem::Checkpoint> {
 public:
  static constexpr int kPoolSize = 2;  // two checkpoints in reach at once is the usual case

  void TryRemoveObjects();
  void SetCoins();
  const Pool<Game::Scripts::PickableResource>* CoinsPool() const { return _coinsPool.get(); }
  void SetCoinPrefab(std::shared_ptr<Engine::GameObjectTemplate> prefab) { coinPrefab = std::move(prefab); }

  static const bool registered;

 protected:
  void Initialize() override;
  void TickUpdate() override;

 private:
  void TakeCoinBack(Game::Scripts::CheckpointSystem::Checkpoint& checkpoint);

  std::shared_ptr<Engine::GameObjectTemplate> coinPrefab;  // its root carries the PickableResource
  std::unique_ptr<Pool<Game::Scripts::PickableResource>> _coinsPool;
};

}  // namespace Starter::Implementations
