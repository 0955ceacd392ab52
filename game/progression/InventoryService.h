#pragma once
// InventoryService: how many copies of each brainrot the player owns, kept in the progress
// record's InventoryData, and the inventory window's toggle on the "Inventory" button.
//
// Only ids of the brainrot database are taken. Every change saves the record and flushes the
// preference store before it is told (UpdateInventorySignal, then OnAnyItemUpdate), so a count
// that anyone has heard of survives a kill of the process.
//
// The toggle: a press opens the window (made on first use, again after its scene took it)
// and hides the small banner; the next press (or the window's close button) closes it and
// brings the banner back. While
// the window is being made further presses are ignored, so one opening makes one window;
// a window that is gone or hidden counts as closed, so the first press in a new level opens.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/ServiceSteps.h"
#include "engine/di/SignalBus.h"
#include "engine/task/Task.h"
#include "game/gameplay/IInputService.h"
#include "game/progression/IInventoryService.h"
#include "game/shell/IPlayerProgressService.h"
#include "game/shell/ISaveLoadService.h"
#include "game/shell/IStaticDataService.h"
#include "game/shell/IUiFactory.h"

namespace Game::Scripts::UI::Inventory {
class InventoryPanel;
}

namespace Game::Scripts::Infrastructure {

class InventoryService final : public IInventoryService, public Engine::IInitializable {
 public:
  using PanelHandler = Engine::Delegate<void(bool open)>;
  static constexpr const char* kInventoryButton = "Inventory";

  InventoryService(std::shared_ptr<IPlayerProgressService> progressService,
                   std::shared_ptr<IStaticDataService> staticDataService,
                   std::shared_ptr<ISaveLoadService> saveLoadService, std::shared_ptr<IInputService> inputService,
                   std::shared_ptr<Factories::IUiFactory> uiFactory, std::shared_ptr<Engine::SignalBus> signalBus);

  void Initialize() override;

  void AddOnAnyItemUpdate(ItemUpdateHandler handler) override { _onAnyItemUpdate.Add(std::move(handler)); }
  void RemoveOnAnyItemUpdate(const ItemUpdateHandler& handler) override { _onAnyItemUpdate.Remove(handler); }
  void AddOnTryItemDrop(ItemDropHandler handler) override { _onTryItemDrop.Add(std::move(handler)); }
  void RemoveOnTryItemDrop(const ItemDropHandler& handler) override { _onTryItemDrop.Remove(handler); }
  void AddOnTryItemShow(ItemShowHandler handler) override { _onTryItemShow.Add(std::move(handler)); }
  void RemoveOnTryItemShow(const ItemShowHandler& handler) override { _onTryItemShow.Remove(handler); }
  void AddOnInventoryPanelHandle(PanelHandler handler) { _onInventoryPanelHandle.Add(std::move(handler)); }
  void RemoveOnInventoryPanelHandle(const PanelHandler& handler) { _onInventoryPanelHandle.Remove(handler); }

  bool AddItem(const std::string& itemId, int quantity) override;
  bool RemoveItem(const std::string& itemId, int quantity, bool sendSignal) override;
  bool HasItem(const std::string& itemId, int quantity) override;
  int GetItemQuantity(const std::string& itemId) override;
  int GetAllItemsQuantity() override;
  bool IsItemAvailable(const std::string& itemId) override;
  std::shared_ptr<Configs::BrainrotsConfig> GetItemConfig(const std::string& itemId) override;
  void TryItemDrop(const std::string& configId, int quantity) override;
  void TryItemShow(const std::string& itemId) override;
  void FakeCloseInventoryPanel() override;

  // The window is shown (it exists, is active, and the toggle opened it).
  bool IsInventoryPanelOpen() const;

 private:
  // Null, logged, before the record is loaded.
  std::map<std::string, std::int32_t>* Inventory();
  void OnButtonPressed(const std::string& id);
  Engine::Task<> ToggleInventoryPanel();
  void OpenInventoryPanel();
  void CloseInventoryPanel();
  void OnPanelHidden();
  // Saves the record and makes it durable at once.
  void SaveProgress();

  std::shared_ptr<IPlayerProgressService> _progressService;
  std::shared_ptr<IStaticDataService> _staticDataService;
  std::shared_ptr<ISaveLoadService> _saveLoadService;
  std::shared_ptr<IInputService> _inputService;
  std::shared_ptr<Factories::IUiFactory> _uiFactory;
  std::shared_ptr<Engine::SignalBus> _signalBus;

  Engine::Ref<UI::Inventory::InventoryPanel> _panel;
  bool _isActive = false;
  bool _isCreatingPanel = false;

  Engine::Event<int> _onAnyItemUpdate;
  Engine::Event<const std::string&, int> _onTryItemDrop;
  Engine::Event<const std::string&> _onTryItemShow;
  Engine::Event<bool> _onInventoryPanelHandle;
};

}  // namespace Game::Scripts::Infrastructure
