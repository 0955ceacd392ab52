#include "game/shell/DiePanel.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::UI {

const bool DiePanel::registered = Engine::TypeBuilder<DiePanel>("DiePanel").Base<Infrastructure::BaseWindow>().Done();

}  // namespace Game::Scripts::UI
