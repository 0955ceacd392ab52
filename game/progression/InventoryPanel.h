#pragma once
// InventoryPanel: the inventory window that shows the collection as a wiki. A window of the
// level flow, made by the window factory from "Prefabs/UI/InventoryPanel". OnHidden tells its
// opener that the window was closed, also by its own close button.
#include "engine/core/Event.h"
#include "game/shell/BaseWindow.h"

namespace Game::Scripts::UI::Inventory {

class InventoryPanel : public Infrastructure::BaseWindow {
 public:
  void Hide() override;
  Engine::Event<>& OnHidden() { return _onHidden; }

  static const bool registered;

 private:
  Engine::Event<> _onHidden;
};

}  // namespace Game::Scripts::UI::Inventory
