#pragma once
// IRoomsMenu: the rooms menu as the mode choice sees it: a component on the rooms menu's object
// that opens the menu (connecting first when needed).
namespace Game::Scripts::Menu {

class IRoomsMenu {
 public:
  virtual ~IRoomsMenu() = default;
  virtual void Open() = 0;
};

}  // namespace Game::Scripts::Menu
