#pragma once
// CoffeeBreakPanel: the countdown window before an ad break. A window of the level flow, made by
// the window factory from "Prefabs/UI/CoffeeBreakPanel".
#include "game/shell/BaseWindow.h"

namespace Game::Scripts::UI {

class CoffeeBreakPanel : public Infrastructure::BaseWindow {
 public:
  static const bool registered;
};

}  // namespace Game::Scripts::UI
