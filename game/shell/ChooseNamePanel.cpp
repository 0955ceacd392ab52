#include "game/shell/ChooseNamePanel.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::UI {

const bool ChooseNamePanel::registered =
    Engine::TypeBuilder<ChooseNamePanel>("ChooseNamePanel").Base<Infrastructure::BaseWindow>().Done();

}  // namespace Game::Scripts::UI
