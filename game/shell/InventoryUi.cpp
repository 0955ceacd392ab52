/*
 * Connects the inventory's item updates to the new-item mark: injection supplies the inventory,
 * Start subscribes and OnDestroy unsubscribes. Injection has to come before Start, since nothing
 * later in this code subscribes.
 */
#include "game/shell/InventoryUi.h"

#include "engine/di/InjectionRegistry.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::UI {

const bool InventoryUi::registered = Engine::TypeBuilder<InventoryUi>("InventoryUi")
                                         .Base<Infrastructure::BaseWindow>()
                                         .Field("_exclamationMark", &InventoryUi::_exclamationMark)
                                         .Done() &&
                                     Engine::InjectionRegistry::Register(&InventoryUi::Construct);

void InventoryUi::Construct(Engine::DiContainer& container) { container.TryResolve(_inventoryService); }

void InventoryUi::Start() {
  // Without an inventory _listening stays false, and that flag is what keeps OnDestroy from
  // calling through the null pointer.
  if (!_inventoryService || _listening) return;
  _inventoryService->AddOnAnyItemUpdate({this, &InventoryUi::UpdateINventoryIcon});
  _listening = true;
}

void InventoryUi::OnDestroy() {
  // Names the same object and method pair as Start, so that the handler added there is the one
  // removed.
  if (_listening) _inventoryService->RemoveOnAnyItemUpdate({this, &InventoryUi::UpdateINventoryIcon});
  _listening = false;
}

void InventoryUi::UpdateINventoryIcon(int previous) {
  if (previous <= 0 && _exclamationMark) _exclamationMark->SetActive(true);
}

void InventoryUi::Show() {
  BaseWindow::Show();
  if (_exclamationMark) _exclamationMark->SetActive(false);
}

}  // namespace Game::Scripts::UI
