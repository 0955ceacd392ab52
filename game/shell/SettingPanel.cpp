#include "game/shell/SettingPanel.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::UI {

const bool SettingPanel::registered =
    Engine::TypeBuilder<SettingPanel>("SettingPanel").Base<Infrastructure::BaseWindow>().Done();

}  // namespace Game::Scripts::UI
