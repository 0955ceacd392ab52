#include "game/shell/WinPanel.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::UI {

const bool WinPanel::registered = Engine::TypeBuilder<WinPanel>("WinPanel").Base<Infrastructure::BaseWindow>().Done();

}  // namespace Game::Scripts::UI
