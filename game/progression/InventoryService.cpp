/*
 * Counts the player's brainrots in the progress record and runs the inventory window's toggle. A
 * change goes through Inventory() to the live map, is saved, and only then goes out as signal and
 * event. A button press starts ToggleInventoryPanel, a coroutine that closes the open window, or
 * makes one if needed and opens it. _isCreatingPanel holds off presses during the making, while
 * _isActive tells a close by the toggle from a close by the window itself.
 */
#include "game/progression/InventoryService.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/PlayerPrefs.h"
#include "framework/ads/AdsManager.h"
#include "game/progression/BrainrotDatabase.h"
#include "game/progression/InventoryPanel.h"
#include "game/progression/UpdateInventorySignal.h"
#include "game/shell/MakeWindowOrLog.h"

namespace Game::Scripts::Infrastructure {

namespace {

std::string NotInDatabase(const std::string& itemId) {
  return "Error: Item with ID '" + itemId + "' is not available in the database.";
}

}  // namespace

InventoryService::InventoryService(std::shared_ptr<IPlayerProgressService> progressService,
                                   std::shared_ptr<IStaticDataService> staticDataService,
                                   std::shared_ptr<ISaveLoadService> saveLoadService,
                                   std::shared_ptr<IInputService> inputService,
                                   std::shared_ptr<Factories::IUiFactory> uiFactory,
                                   std::shared_ptr<Engine::SignalBus> signalBus)
    : _progressService(std::move(progressService)), _staticDataService(std::move(staticDataService)),
      _saveLoadService(std::move(saveLoadService)), _inputService(std::move(inputService)),
      _uiFactory(std::move(uiFactory)), _signalBus(std::move(signalBus)) {}

// Until this has run no press reaches the toggle; the item counts work without it.
void InventoryService::Initialize() { _inputService->AddOnButtonPressed({this, &InventoryService::OnButtonPressed}); }

// The pointer leads into the live record, not a copy, so writes through it are what the next save
// stores. Fetch it anew in each call and do not keep it, because the progress service can be given
// another record.
std::map<std::string, std::int32_t>* InventoryService::Inventory() {
  const std::shared_ptr<PlayerProgress> progress = _progressService->Progress();
  if (!progress || !progress->InventoryData) {
    Engine::Log::Error("InventoryService: the progress record is not loaded yet; the inventory is left as it is");
    return nullptr;
  }
  return &progress->InventoryData->Inventory;
}

void InventoryService::SaveProgress() {
  // The record has to be saved before the flush, or the flush would miss the change just made.
  _saveLoadService->SaveProgress();
  Engine::PlayerPrefs::Save();
}

bool InventoryService::AddItem(const std::string& itemId, int quantity) {
  if (!IsItemAvailable(itemId)) {
    Engine::Log::Error(NotInDatabase(itemId));
    return false;
  }
  auto* inventory = Inventory();
  if (!inventory) return false;
  auto found = inventory->find(itemId);
  // An absent id counts as 0: adding 4 to an id not held gives 0 and 4, adding 1 to a held 1 gives
  // 1 and 2. Both counts are taken before the write because the listeners are told the old one.
  const std::int32_t oldCount = found == inventory->end() ? 0 : found->second;
  const std::int32_t newCount = found == inventory->end() ? quantity : oldCount + quantity;
  (*inventory)[itemId] = newCount;
  SaveProgress();
  _signalBus->Fire(Signals::UpdateInventorySignal(itemId, oldCount, newCount));
  _onAnyItemUpdate.Invoke(oldCount);
  return true;
}

// The database is not asked here, so a held id that has left the database can still be removed. A
// refused removal changes, saves and announces nothing.
bool InventoryService::RemoveItem(const std::string& itemId, int quantity, bool sendSignal) {
  auto* inventory = Inventory();
  if (!inventory) return false;
  auto found = inventory->find(itemId);
  if (found == inventory->end()) {
    Engine::Log::Error("Error: Item with ID '" + itemId + "' is not present in the inventory.");
    return false;
  }
  const std::int32_t oldCount = found->second;
  if (oldCount < quantity) {
    Engine::Log::Error("Error: Not enough items with ID '" + itemId + "' to remove. Inventory has: " +
                       std::to_string(oldCount) + ", required: " + std::to_string(quantity) + ".");
    return false;
  }
  const std::int32_t newCount = oldCount - quantity;
  // An emptied id leaves the map: 4 less 3 keeps an entry of 1, 1 less 1 erases it.
  // GetAllItemsQuantity relies on this, since it counts entries.
  if (newCount <= 0) inventory->erase(found);
  else found->second = newCount;
  SaveProgress();
  // sendSignal mutes only the bus signal; the event below is still invoked.
  if (sendSignal) _signalBus->Fire(Signals::UpdateInventorySignal(itemId, oldCount, newCount));
  _onAnyItemUpdate.Invoke(oldCount);
  return true;
}

bool InventoryService::HasItem(const std::string& itemId, int quantity) {
  const auto* inventory = Inventory();
  if (!inventory) return false;
  auto found = inventory->find(itemId);
  // An absent id fails even for a quantity of 0.
  return found != inventory->end() && found->second >= quantity;
}

int InventoryService::GetItemQuantity(const std::string& itemId) {
  const auto* inventory = Inventory();
  if (!inventory) return 0;
  auto found = inventory->find(itemId);
  return found == inventory->end() ? 0 : found->second;
}

int InventoryService::GetAllItemsQuantity() {
  const auto* inventory = Inventory();
  // Counts kinds, not copies: 2 of one id and 4 of another give 2.
  return inventory ? static_cast<int>(inventory->size()) : 0;
}

bool InventoryService::IsItemAvailable(const std::string& itemId) {
  return BrainrotDatabase::Find(*_staticDataService, itemId) != nullptr;
}

std::shared_ptr<Configs::BrainrotsConfig> InventoryService::GetItemConfig(const std::string& itemId) {
  auto config = BrainrotDatabase::Find(*_staticDataService, itemId);
  // Unlike IsItemAvailable, a miss is logged here; the caller still gets null and must check for
  // it.
  if (!config) Engine::Log::Error(NotInDatabase(itemId));
  return config;
}

void InventoryService::TryItemDrop(const std::string& configId, int quantity) {
  _onTryItemDrop.Invoke(configId, quantity);
}

void InventoryService::TryItemShow(const std::string& itemId) { _onTryItemShow.Invoke(itemId); }

// Tells the listeners "closed" and nothing more: the window, _isActive and the banner stay as they
// are, so IsInventoryPanelOpen may still return true afterwards.
void InventoryService::FakeCloseInventoryPanel() { _onInventoryPanelHandle.Invoke(false); }

bool InventoryService::IsInventoryPanelOpen() const {
  // _isActive alone is not enough: when a scene change takes the window no close runs and the flag
  // stays true, so the window itself is checked as well.
  return _isActive && _panel && _panel->GetGameObject()->ActiveSelf();
}

void InventoryService::OnButtonPressed(const std::string& id) {
  // The match is exact, case included: "inventory" does not toggle the window.
  if (id != kInventoryButton) return;
  ToggleInventoryPanel().Forget();
}

Engine::Task<> InventoryService::ToggleInventoryPanel() {
  // The opening under way stands: a second window would be left behind, unreachable.
  if (_isCreatingPanel) co_return;
  if (IsInventoryPanelOpen()) {
    CloseInventoryPanel();
    co_return;
  }
  if (!_panel) {
    // Set before the wait, so a press that comes in during it returns at the top.
    _isCreatingPanel = true;
    auto making =
        UI::MakeWindowOrLog<UI::Inventory::InventoryPanel>([this] { return _uiFactory->CreateInventoryPanel(nullptr); },
                                                           "InventoryService: the inventory window could not be made");
    _panel = co_await making;
    // Cleared before the null check, so a failed making does not block the next press.
    _isCreatingPanel = false;
    if (!_panel) co_return;
    // Bound once for each window made; a reopened window skips this block, so its handler is not
    // added twice.
    _panel->OnHidden().Add({this, &InventoryService::OnPanelHidden});
  }
  OpenInventoryPanel();
}

// Needs a live _panel, which ToggleInventoryPanel has just made or checked.
void InventoryService::OpenInventoryPanel() {
  _isActive = true;
  ORBEX::AdsManager::HideSmallBanner();
  _panel->Show();
  _onInventoryPanelHandle.Invoke(true);
}

void InventoryService::CloseInventoryPanel() {
  // Cleared before Hide, because Hide invokes OnHidden and so comes back to OnPanelHidden, which
  // must then do nothing. After the window's own close button Hide therefore runs a second time,
  // from here, and the recursion ends there.
  _isActive = false;
  if (auto view = ORBEX::AdsManager::bannerView()) view->SetActive(true);
  ORBEX::AdsManager::ShowSmallBanner();
  if (_panel) _panel->Hide();
  _onInventoryPanelHandle.Invoke(false);
}

// The window's own close button hides it without a press: close as the toggle would.
void InventoryService::OnPanelHidden() {
  if (_isActive) CloseInventoryPanel();
}

}  // namespace Game::Scripts::Infrastructure
