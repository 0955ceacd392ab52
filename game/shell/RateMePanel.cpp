#include "game/shell/RateMePanel.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::UI {

const bool RateMePanel::registered =
    Engine::TypeBuilder<RateMePanel>("RateMePanel").Base<Infrastructure::BaseWindow>().Done();

}  // namespace Game::Scripts::UI
