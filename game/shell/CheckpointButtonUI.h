#pragma once
// CheckpointButtonUI: the respawn button. A window of the level flow, made by
// the window factory from "Prefabs/UI/CheckpointButtonUI".
#include "game/shell/BaseWindow.h"

namespace Game::Scripts::UI {

class CheckpointButtonUI : public Infrastructure::BaseWindow {
 public:
  static const bool registered;
};

}  // namespace Game::Scripts::UI
