#pragma once
// InventoryPanel: the inventory window that shows the collection as a wiki. A window of the
// level flow, made by the window factory from "Prefabs/UI/InventoryPanel".
#include "game/shell/BaseWindow.h"

namespace Game::Scripts::UI::Inventory {

class InventoryPanel : public Infrastructure::BaseWindow {
 public:
  static const bool registered;
};

}  // namespace Game::Scripts::UI::Inventory
