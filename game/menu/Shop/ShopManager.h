#pragma once
// ShopManager: the menu's shop page. The menu's shop button opens the page (a bound call of
// Open), the page's close button closes it with its trade panel; while the manager is enabled
// a press of any trade item asks for that trade's confirmation in the trade panel.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/menu/Shop/ShopItemTradeResources.h"
#include "game/menu/Shop/TradeResourcesPanel.h"

namespace Game::Scripts::Menu::Shop {

class ShopManager : public Engine::Behaviour {
 public:
  void ShowTradeResourcesPanel(ShopItemTradeResources& item);
  void Open();
  void Close();

  bool IsOpen() const { return _page && _page->ActiveSelf(); }
  TradeResourcesPanel* TradePanel() const { return shopItemTradeResourcesPanel.Get(); }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Ref<TradeResourcesPanel> shopItemTradeResourcesPanel;
  std::vector<Engine::Ref<ShopItemTradeResources>> shopItemTradeResources;
  Engine::Ref<Engine::GameObject> _page;
  Engine::Ref<Engine::UI::Button> _closeButton;
};

}  // namespace Game::Scripts::Menu::Shop
