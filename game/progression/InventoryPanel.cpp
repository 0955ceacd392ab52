#include "game/progression/InventoryPanel.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::UI::Inventory {

const bool InventoryPanel::registered =
    Engine::TypeBuilder<InventoryPanel>("InventoryPanel").Base<Infrastructure::BaseWindow>().Done();

}  // namespace Game::Scripts::UI::Inventory
