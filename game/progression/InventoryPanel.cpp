#include "game/progression/InventoryPanel.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::UI::Inventory {

const bool InventoryPanel::registered =
    Engine::TypeBuilder<InventoryPanel>("InventoryPanel").Base<Infrastructure::BaseWindow>().Done();

void InventoryPanel::Hide() {
  BaseWindow::Hide();
  _onHidden.Invoke();
}

}  // namespace Game::Scripts::UI::Inventory
