#pragma once
// ChestService: the chests' cooldowns are timers of the time-track service named by the chest
// ids. A chest seen for the first time is ready at once; opening one draws a drop by weight,
// restarts its cooldown and saves (flushed) before the drop is paid into the inventory and its
// currency, so a kill at any point never leaves a paid chest ready again. Every completed timer is reported as
// OnChestReady with its name.
#include <memory>

#include "engine/core/Event.h"
#include "engine/di/ServiceSteps.h"
#include "engine/di/SignalBus.h"
#include "game/progression/IChestService.h"
#include "game/progression/IInventoryService.h"
#include "game/progression/IRandomService.h"
#include "game/shell/ITimeTrackService.h"
#include "game/shell/TimeTrackCompletedSignal.h"

namespace Game::Scripts::Infrastructure {

class ISaveLoadService;

class ChestService final : public IChestService, public Engine::IInitializable, public Engine::IDisposable {
 public:
  ChestService(std::shared_ptr<ITimeTrackService> timeTrackService, std::shared_ptr<IInventoryService> inventoryService,
               std::shared_ptr<IRandomService> randomService, std::shared_ptr<ISaveLoadService> saveLoadService,
               std::shared_ptr<Engine::SignalBus> signalBus);

  void Initialize() override;
  void Dispose() override;

  void AddOnChestReady(ChestReadyHandler handler) override { _onChestReady.Add(std::move(handler)); }
  void RemoveOnChestReady(const ChestReadyHandler& handler) override { _onChestReady.Remove(handler); }
  void InitChest(Configs::ChestConfig* config) override;
  RootComposition::TimeSpan GetRemainingTime(const std::string& chestId,
                                             RootComposition::TimeSpan cooldownTime) override;
  const Configs::ChestDrop* OpenChest(Configs::ChestConfig* config) override;

 private:
  void OnTimeTrackCompleted(const Signals::TimeTrackCompletedSignal& signal);
  const Configs::ChestDrop* RandomDrop(const Configs::ChestConfig& config);

  std::shared_ptr<ITimeTrackService> _timeTrackService;
  std::shared_ptr<IInventoryService> _inventoryService;
  std::shared_ptr<IRandomService> _randomService;
  std::shared_ptr<ISaveLoadService> _saveLoadService;
  std::shared_ptr<Engine::SignalBus> _signalBus;
  Engine::Event<const std::string&> _onChestReady;
};

}  // namespace Game::Scripts::Infrastructure
