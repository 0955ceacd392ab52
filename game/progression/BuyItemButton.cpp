/*
 * Sells the offered item: SetCustomizeItemButtonToBuy stores it and shows its price, a tap
 * subscribes to the content's unlock and clicks it, and ItemUnlocked passes the data on and hides
 * the button. _listening records whether that subscription is in place for the item now offered.
 */
#include "game/progression/BuyItemButton.h"

#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progression/CustomizeItemButton.h"
#include "game/progression/CustomizeItemDataSO.h"
#include "game/shell/Currency/ResourceBilling.h"
#include "game/shell/Currency/TextResourceView.h"

namespace Game::Scripts::CustomizeCharacterSystem::UI {

const bool BuyItemButton::registered = Engine::TypeBuilder<BuyItemButton>("BuyItemButton")
                                           .Base<Engine::Behaviour>()
                                           .Field("priceText", &BuyItemButton::priceText)
                                           .Field("button", &BuyItemButton::button)
                                           .Done();

void BuyItemButton::Awake() {
  if (button) button->OnClick().Add({this, &BuyItemButton::BuyCurrentCustomizeItemButton});
}

void BuyItemButton::OnDisable() {
  // Must run before the reference is cleared, since it reaches the content through it;
  // SetCustomizeItemButtonToBuy keeps the same order.
  StopListening();
  _currentCustomizeItemButton.Reset();
}

void BuyItemButton::SetCustomizeItemButtonToBuy(CustomizeItemButton* customizeItemButton) {
  StopListening();
  _currentCustomizeItemButton = customizeItemButton;
  Common::ContentItem* content = customizeItemButton ? customizeItemButton->ContentItem() : nullptr;
  GameResources::ResourceBilling* billing = content ? content->ResourceBilling() : nullptr;
  if (priceText && billing) GameResources::TextResourceView::SetResourceText(*priceText, *billing);
}

void BuyItemButton::BuyCurrentCustomizeItemButton() {
  Common::ContentItem* content = _currentCustomizeItemButton ? _currentCustomizeItemButton->ContentItem() : nullptr;
  if (!content) return;
  // Subscribed before Click, because the unlock can be raised inside it. After a purchase that
  // could not be paid the subscription stays, so the next tap must not add another.
  if (!_listening) content->OnUnlocked().Add({this, &BuyItemButton::ItemUnlocked});
  _listening = true;
  content->Click();
}

void BuyItemButton::ItemUnlocked() {
  StopListening();
  if (const CustomizeItemDataSO* data = _currentCustomizeItemButton->CustomizeItemData()) _onItemIsBuying.Invoke(*data);
  // Comes last: disabling the object runs OnDisable, which drops the item whose data was just
  // passed on.
  GetGameObject()->SetActive(false);
}

void BuyItemButton::StopListening() {
  Common::ContentItem* content = _currentCustomizeItemButton ? _currentCustomizeItemButton->ContentItem() : nullptr;
  if (content && _listening) content->OnUnlocked().Remove({this, &BuyItemButton::ItemUnlocked});
  _listening = false;
}

}  // namespace Game::Scripts::CustomizeCharacterSystem::UI
