/*
 * Runs the chests on top of the timer, inventory, random and save services. InitChest has to come
 * first for a chest, as it creates the timer that GetRemainingTime reads and OpenChest restarts.
 * Completed timers come back over the signal bus between Initialize and Dispose and are passed on
 * to the ready handlers.
 */
#include "game/progression/ChestService.h"

#include "engine/core/Log.h"
#include "engine/scene/PlayerPrefs.h"
#include "game/progression/ChestConfig.h"
#include "game/shell/Currency/ResourceSystem.h"
#include "game/shell/ISaveLoadService.h"

namespace Game::Scripts::Infrastructure {

using RootComposition::TimeSpan;

ChestService::ChestService(std::shared_ptr<ITimeTrackService> timeTrackService,
                           std::shared_ptr<IInventoryService> inventoryService,
                           std::shared_ptr<IRandomService> randomService,
                           std::shared_ptr<ISaveLoadService> saveLoadService,
                           std::shared_ptr<Engine::SignalBus> signalBus)
    : _timeTrackService(std::move(timeTrackService)), _inventoryService(std::move(inventoryService)),
      _randomService(std::move(randomService)), _saveLoadService(std::move(saveLoadService)),
      _signalBus(std::move(signalBus)) {}

void ChestService::Initialize() {
  _signalBus->Subscribe<Signals::TimeTrackCompletedSignal>({this, &ChestService::OnTimeTrackCompleted});
}

void ChestService::Dispose() {
  // Names the same object and method as Initialize, which is how the bus finds the subscription to
  // drop.
  _signalBus->Unsubscribe<Signals::TimeTrackCompletedSignal>({this, &ChestService::OnTimeTrackCompleted});
}

// Timers that belong to no chest pass through here too, so a handler has to compare the name with
// its own chest's Id.
void ChestService::OnTimeTrackCompleted(const Signals::TimeTrackCompletedSignal& signal) {
  _onChestReady.Invoke(signal.TimerName);
}

void ChestService::InitChest(Configs::ChestConfig* config) {
  if (!config) return;
  _timeTrackService->InitOrAddTimer(config->Id, config->Cooldown(), true);
}

TimeSpan ChestService::GetRemainingTime(const std::string& chestId, TimeSpan cooldownTime) {
  const TimeSpan remaining = cooldownTime - _timeTrackService->GetPassedTime(chestId);
  // With a cooldown of 5 minutes, 2 passed minutes leave 3; a whole passed hour would give minus
  // 55 and is cut to zero.
  return remaining < TimeSpan::zero() ? TimeSpan::zero() : remaining;
}

const Configs::ChestDrop* ChestService::RandomDrop(const Configs::ChestConfig& config) {
  std::vector<IRandomService::WeightType<const Configs::ChestDrop*>> weights;
  weights.reserve(config.ChestDrops.size());
  // The entries point into the configuration's own list, so the drawn pointer holds only while
  // that list is unchanged. No drops means an empty list, which draws null.
  for (const Configs::ChestDrop& drop : config.ChestDrops) weights.emplace_back(&drop, drop.Chance);
  return _randomService->RandomWithWeight(weights);
}

// The renewed cooldown is on disk before anything is paid (the drop's items, then its
// currency): a kill in between costs the player one drop at worst, never gives a second one.
const Configs::ChestDrop* ChestService::OpenChest(Configs::ChestConfig* config) {
  if (!config) return nullptr;
  // The remaining time is not consulted here: a call opens the chest whatever its cooldown says.
  const Configs::ChestDrop* drop = RandomDrop(*config);
  _timeTrackService->RefreshTime(config->Id, config->Cooldown());
  _saveLoadService->SaveProgress();
  Engine::PlayerPrefs::Save();
  // Checked only after the restart and the save, so an empty chest cools down like any other.
  if (!drop) {
    Engine::Log::Error("ChestService: chest " + config->Id + " has no drops; it opened empty");
    return nullptr;
  }
  // Only collection items go into the inventory; a currency pouch pays its currency alone.
  if (!drop->ItemConfig) {
    Engine::Log::Error("ChestService: a drop of chest " + config->Id + " names no item; only its currency is paid");
  } else if (_inventoryService->IsItemAvailable(drop->ItemConfig->Id)) {
    _inventoryService->AddItem(drop->ItemConfig->Id, drop->Count);
  }
  // Reached with or without an item: a drop of 40 Coins adds 40 coins even when its item was
  // skipped above.
  GameResources::ResourceSystem::GetResource(drop->ResourceType)->Add(drop->Count);
  return drop;
}

}  // namespace Game::Scripts::Infrastructure
