#pragma once
// DiePanel: the die window with the respawn countdown, shown by the character registry. A window of the level flow, made by
// the window factory from "Prefabs/UI/DiePanel".
#include "game/shell/BaseWindow.h"

namespace Game::Scripts::UI {

class DiePanel : public Infrastructure::BaseWindow {
 public:
  static const bool registered;
};

}  // namespace Game::Scripts::UI
