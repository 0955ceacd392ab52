#pragma once
// InventoryUi: the inventory button inside the HUD, with its new-item mark. A window of the level flow, made by
// the window factory from "Prefabs/UI/InventoryUi".
#include "game/shell/BaseWindow.h"

namespace Game::Scripts::UI {

class InventoryUi : public Infrastructure::BaseWindow {
 public:
  static const bool registered;
};

}  // namespace Game::Scripts::UI
