#include "game/shell/CoffeeBreakPanel.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::UI {

const bool CoffeeBreakPanel::registered =
    Engine::TypeBuilder<CoffeeBreakPanel>("CoffeeBreakPanel").Base<Infrastructure::BaseWindow>().Done();

}  // namespace Game::Scripts::UI
