#include "game/shell/InventoryUi.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::UI {

const bool InventoryUi::registered =
    Engine::TypeBuilder<InventoryUi>("InventoryUi").Base<Infrastructure::BaseWindow>().Done();

}  // namespace Game::Scripts::UI
