/*
 * Each tick first takes coins back and then hands them out, so a coin freed by one checkpoint can
 * be lent to another in the same tick. The checkpoint's own coin pointer is the record of a loan:
 * SetCoins passes over a checkpoint that has one, and TakeCoinBack clears it. The pool exists only
 * after Initialize; before that SetCoins does nothing.
 */
#include "game/gameplay/CoinsStarter.h"

#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/gameplay/PickableResource.h"

namespace Starter::Implementations {

using Game::Scripts::PickableResource;
using Game::Scripts::CheckpointSystem::Checkpoint;

const bool CoinsStarter::registered = Engine::TypeBuilder<CoinsStarter>("CoinsStarter")
                                          .Base<Engine::Behaviour>()
                                          .Field("updateInterval", &CoinsStarter::updateInterval)
                                          .Field("starterPoint", &CoinsStarter::starterPoint)
                                          .Field("coinPrefab", &CoinsStarter::coinPrefab)
                                          .Done();

void CoinsStarter::Initialize() {
  _coinsPool = std::make_unique<Pool<PickableResource>>(kPoolSize, coinPrefab, GetTransform(), false);
  // The coins must start switched off, because SetCoins accepts only inactive ones from the pool.
  for (const Engine::Ref<PickableResource>& coin : _coinsPool->Items())
    if (coin) coin->GetGameObject()->SetActive(false);
}

void CoinsStarter::TickUpdate() {
  TryRemoveObjects();
  SetCoins();
}

void CoinsStarter::TryRemoveObjects() {
  const auto& starter = GetStarter();
  if (!starter) return;
  const auto candidates = starter->StarterObjects();  // a copy: retiring one edits the list
  const auto& inReach = starter->ActualStarterObjects();
  for (const Engine::Ref<Checkpoint>& candidate : candidates) {
    Checkpoint* checkpoint = candidate.Get();
    if (!checkpoint) continue;
    // Both flags are needed to retire a checkpoint. With the coin picked but the checkpoint not
    // activated, and still in reach, neither branch runs and the loan stands.
    if (checkpoint->IsActivated() && checkpoint->CoinIsPicked()) {
      TakeCoinBack(*checkpoint);
      starter->RemoveStarterObject(checkpoint);
    } else if (std::find(inReach.begin(), inReach.end(), candidate) == inReach.end()) {
      TakeCoinBack(*checkpoint);
    }
  }
}

void CoinsStarter::SetCoins() {
  const auto& starter = GetStarter();
  if (!starter || !_coinsPool) return;
  for (const Engine::Ref<Checkpoint>& candidate : starter->ActualStarterObjects()) {
    Checkpoint* checkpoint = candidate.Get();
    // A coin that was picked up still counts as held, which keeps a second one from appearing
    // during the same visit.
    if (!checkpoint || checkpoint->GetPickableResource()) continue;
    PickableResource* coin = _coinsPool->Get([](PickableResource* c) { return !c->GetGameObject()->ActiveSelf(); });
    if (coin) checkpoint->SetCoin(coin);
  }
}

void CoinsStarter::TakeCoinBack(Checkpoint& checkpoint) {
  PickableResource* coin = checkpoint.GetPickableResource();
  if (!coin) return;
  // Switched off before it is released, so that the pool holds a coin the test in SetCoins will
  // accept again.
  coin->GetGameObject()->SetActive(false);
  if (_coinsPool) _coinsPool->Release(coin, false);
  // Ends the loan; otherwise the checkpoint would still point at a coin that may by then be lent
  // elsewhere.
  checkpoint.SetCoin(nullptr);
}

}  // namespace Starter::Implementations
