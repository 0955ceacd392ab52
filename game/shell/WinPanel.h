#pragma once
// WinPanel: the win window at the top of the tower with the coin and diamond reward. A window of the level flow, made by
// the window factory from "Prefabs/UI/WinPanel".
#include "game/shell/BaseWindow.h"

namespace Game::Scripts::UI {

class WinPanel : public Infrastructure::BaseWindow {
 public:
  static const bool registered;
};

}  // namespace Game::Scripts::UI
