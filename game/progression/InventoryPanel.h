#pragma once
// InventoryPanel: the inventory window that shows the collection as a wiki. A window of the
// level flow, made by the window factory from "Prefabs/UI/InventoryPanel". OnHidden tells its
// opener that the window was closed, also by its own close button.
//
// The window has tabs (panels): a tab's button opens its page and takes the selected sprite,
// the other tabs' buttons the unselected one. At its start the window binds the tab buttons,
// builds the wiki and opens the first tab; every Show refreshes the wiki's cards.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/progression/InventoryWiki.h"
#include "game/progression/OpenPanel.h"
#include "game/shell/BaseWindow.h"

namespace Game::Scripts::UI::Inventory {

class InventoryPanel : public Infrastructure::BaseWindow {
 public:
  void Show() override;
  void Hide() override;
  void SwitchPanel(const OpenPanel& target);
  Engine::Event<>& OnHidden() { return _onHidden; }

  Inventory::InventoryWiki* Wiki() const { return _wiki.Get(); }
  const std::vector<OpenPanel>& Panels() const { return panels; }

  static const bool registered;

 protected:
  void Start() override;

 private:
  Engine::Ref<Inventory::InventoryWiki> _wiki;
  std::shared_ptr<Engine::Sprite> selected;
  std::shared_ptr<Engine::Sprite> unSelected;
  std::vector<OpenPanel> panels;
  Engine::Event<> _onHidden;
};

}  // namespace Game::Scripts::UI::Inventory
