#pragma once
// ChooseNamePanel: the player-name prompt. A window of the level flow, made by
// the window factory from "Prefabs/UI/ChooseNamePanel".
#include "game/shell/BaseWindow.h"

namespace Game::Scripts::UI {

class ChooseNamePanel : public Infrastructure::BaseWindow {
 public:
  static const bool registered;
};

}  // namespace Game::Scripts::UI
