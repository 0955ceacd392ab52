/*
 * Opens and closes the shop page and takes a pressed trade item to the confirmation panel. While
 * the manager is enabled it listens to each trade item, and a press passes that item's terms to
 * the panel's Trade. Items paid for by an ad are not handled here, as they complete by themselves.
 */
#include "game/menu/Shop/ShopManager.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Menu::Shop {

const bool ShopManager::registered = Engine::TypeBuilder<ShopManager>("ShopManager")
                                         .Base<Engine::Behaviour>()
                                         .Field("shopItemTradeResourcesPanel",
                                                &ShopManager::shopItemTradeResourcesPanel)
                                         .Field("shopItemTradeResources", &ShopManager::shopItemTradeResources)
                                         .Field("_page", &ShopManager::_page)
                                         .Field("_closeButton", &ShopManager::_closeButton)
                                         .Method("Open", &ShopManager::Open)
                                         .Method("Close", &ShopManager::Close)
                                         .Done();

// Added once for the manager's lifetime, unlike the item handlers, which come and go with its
// enabled state.
void ShopManager::Awake() {
  if (_closeButton) _closeButton->OnClick().Add({this, &ShopManager::Close});
}

void ShopManager::OnEnable() {
  for (const auto& item : shopItemTradeResources)
    if (item) item->OnClick().Add({this, &ShopManager::ShowTradeResourcesPanel});
}

// Mirrors OnEnable over the same list, so an item taken out of the list while the manager is
// enabled would keep its handler.
void ShopManager::OnDisable() {
  for (const auto& item : shopItemTradeResources)
    if (item) item->OnClick().Remove({this, &ShopManager::ShowTradeResourcesPanel});
}

void ShopManager::ShowTradeResourcesPanel(ShopItemTradeResources& item) {
  if (shopItemTradeResourcesPanel) shopItemTradeResourcesPanel->Trade(item.TradeResourcesInfo());
}

void ShopManager::Open() {
  if (_page) _page->SetActive(true);
}

void ShopManager::Close() {
  // The panel is hidden separately from the page, so an unanswered trade is not still waiting when
  // the shop is opened again.
  if (shopItemTradeResourcesPanel) shopItemTradeResourcesPanel->Hide();
  if (_page) _page->SetActive(false);
}

}  // namespace Game::Scripts::Menu::Shop
