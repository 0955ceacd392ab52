#pragma once
// RateMePanel: the rating prompt with its stars, shown by the rate-me service after its cooldown. A window of the level flow, made by
// the window factory from "Prefabs/UI/RateMePanel".
#include "game/shell/BaseWindow.h"

namespace Game::Scripts::UI {

class RateMePanel : public Infrastructure::BaseWindow {
 public:
  static const bool registered;
};

}  // namespace Game::Scripts::UI
