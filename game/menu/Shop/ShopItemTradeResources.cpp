/*
 * Writes both sides of its trade to the labels and raises OnClick with itself when pressed. It
 * moves no resources: TryGet and Get are empty, and the listener reads the terms from
 * TradeResourcesInfo.
 */
#include "game/menu/Shop/ShopItemTradeResources.h"

#include <string>

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Menu::Shop {

const bool ShopItemTradeResources::registered = Engine::TypeBuilder<ShopItemTradeResources>("ShopItemTradeResources")
                                                    .Base<ShopItemBase>()
                                                    .Field("tradeResourcesInfo",
                                                           &ShopItemTradeResources::tradeResourcesInfo)
                                                    .Field("textCountFrom", &ShopItemTradeResources::textCountFrom)
                                                    .Field("textCountTo", &ShopItemTradeResources::textCountTo)
                                                    .Done();

void ShopItemTradeResources::Start() {
  // The labels are written once and do not follow later changes to the trade; a fromCount of 100
  // reads "100".
  if (textCountFrom) textCountFrom->SetText(std::to_string(tradeResourcesInfo.fromCount));
  if (textCountTo) textCountTo->SetText(std::to_string(tradeResourcesInfo.toCount));
}

}  // namespace Game::Scripts::Menu::Shop
