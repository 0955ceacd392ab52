#pragma once
// SettingPanel: the settings window with its sliders and the back-to-menu button. A window of the level flow, made by
// the window factory from "Prefabs/UI/SettingPanel".
#include "game/shell/BaseWindow.h"

namespace Game::Scripts::UI {

class SettingPanel : public Infrastructure::BaseWindow {
 public:
  static const bool registered;
};

}  // namespace Game::Scripts::UI
