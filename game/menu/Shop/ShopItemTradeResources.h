#pragma once
// ShopItemTradeResources: a shop item that offers a trade; a press only tells the page
// (OnClick), which asks the player to confirm it.
#include "engine/core/Event.h"
#include "engine/ui/Text.h"
#include "game/menu/Shop/ShopItemBase.h"
#include "game/menu/Shop/TradeResourcesInfo.h"

namespace Game::Scripts::Menu::Shop {

class ShopItemTradeResources : public ShopItemBase {
 public:
  const Shop::TradeResourcesInfo& TradeResourcesInfo() const { return tradeResourcesInfo; }
  Engine::Event<ShopItemTradeResources&>& OnClick() { return _onClick; }

  void Click() override { _onClick.Invoke(*this); }
  void TryGet() override {}
  void Get() override {}

  static const bool registered;

 protected:
  void Start() override;

 private:
  Shop::TradeResourcesInfo tradeResourcesInfo;
  Engine::Ref<Engine::UI::Text> textCountFrom;
  Engine::Ref<Engine::UI::Text> textCountTo;
  Engine::Event<ShopItemTradeResources&> _onClick;
};

}  // namespace Game::Scripts::Menu::Shop
