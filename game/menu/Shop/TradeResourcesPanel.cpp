/*
 * Shows one trade for confirmation and settles it against the player's resources. Trade stores a
 * copy of the trade and draws it, and the apply button, bound in Awake, later settles that stored
 * copy, so Trade has to come before ApplyTrade. A settled trade and a press of cancel or of the
 * warning's button all leave through Hide.
 */
#include "game/menu/Shop/TradeResourcesPanel.h"

#include <string>

#include "engine/scene/TypeRegistry.h"
#include "game/shell/Currency/ResourceSystem.h"

namespace Game::Scripts::Menu::Shop {

using GameResources::ResourceSystem;
using GameResources::ResourceType;

// The quoted names are the keys that tie saved component data to these members, so a renamed
// member keeps its old string unless the data changes too.
const bool TradeResourcesPanel::registered = Engine::TypeBuilder<TradeResourcesPanel>("TradeResourcesPanel")
                                                 .Base<Engine::Behaviour>()
                                                 .Field("apply", &TradeResourcesPanel::apply)
                                                 .Field("cancel", &TradeResourcesPanel::cancel)
                                                 .Field("notHaveResourcesPanel",
                                                        &TradeResourcesPanel::notHaveResourcesPanel)
                                                 .Field("notHaveResourcesButton",
                                                        &TradeResourcesPanel::notHaveResourcesButton)
                                                 .Field("leftButtonBack", &TradeResourcesPanel::leftButtonBack)
                                                 .Field("leftButtonIcon", &TradeResourcesPanel::leftButtonIcon)
                                                 .Field("rightButtonBack", &TradeResourcesPanel::rightButtonBack)
                                                 .Field("rightButtonIcon", &TradeResourcesPanel::rightButtonIcon)
                                                 .Field("coinBack", &TradeResourcesPanel::coinBack)
                                                 .Field("coinIcon", &TradeResourcesPanel::coinIcon)
                                                 .Field("diamondBack", &TradeResourcesPanel::diamondBack)
                                                 .Field("diamondIcon", &TradeResourcesPanel::diamondIcon)
                                                 .Field("resourceViewFrom", &TradeResourcesPanel::resourceViewFrom)
                                                 .Field("resourceViewTo", &TradeResourcesPanel::resourceViewTo)
                                                 .Field("textCountFrom", &TradeResourcesPanel::textCountFrom)
                                                 .Field("textCountTo", &TradeResourcesPanel::textCountTo)
                                                 .Done();

// A panel made inactive wakes, and binds its buttons, on its first showing.
void TradeResourcesPanel::Awake() {
  // Binding twice would run ApplyTrade twice on one press and charge a player who can afford it
  // two times, so the flag lets the handlers be added once.
  if (_listening) return;
  if (apply) apply->OnClick().Add({this, &TradeResourcesPanel::ApplyTrade});
  if (cancel) cancel->OnClick().Add({this, &TradeResourcesPanel::Hide});
  if (notHaveResourcesButton) notHaveResourcesButton->OnClick().Add({this, &TradeResourcesPanel::Hide});
  _listening = true;
}

// Dresses one side of the panel in the art of one currency: true picks the coin sprites, false the
// diamond ones. An unset image is skipped.
void TradeResourcesPanel::SetSide(const Engine::Ref<Engine::UI::Image>& back,
                                  const Engine::Ref<Engine::UI::Image>& icon, bool coins) {
  if (back) back->SetSprite(coins ? coinBack : diamondBack);
  if (icon) icon->SetSprite(coins ? coinIcon : diamondIcon);
}

void TradeResourcesPanel::Trade(const TradeResourcesInfo& info) {
  // Activation comes first because it is what wakes a panel that started inactive and gets its
  // buttons bound.
  GetGameObject()->SetActive(true);
  _currentTradeResourcesInfo = info;
  // For 500 coins to 5 diamonds this is true, so the left side gets the coin art and the right
  // side, passed the negation, the diamond art.
  const bool coinsFirst = info.fromResources == ResourceType::Coins;
  SetSide(leftButtonBack, leftButtonIcon, coinsFirst);
  SetSide(rightButtonBack, rightButtonIcon, !coinsFirst);
  if (resourceViewFrom) resourceViewFrom->ChangeResourceType(info.fromResources);
  if (resourceViewTo) resourceViewTo->ChangeResourceType(info.toResources);
  if (textCountFrom) textCountFrom->SetText(std::to_string(info.fromCount));
  if (textCountTo) textCountTo->SetText(std::to_string(info.toCount));
}

void TradeResourcesPanel::ApplyTrade() {
  // The local copy fixes price and amount for the whole settlement, whatever happens to the stored
  // trade meanwhile.
  const TradeResourcesInfo info = _currentTradeResourcesInfo;
  auto from = ResourceSystem::GetResource(info.fromResources);
  // Strictly less, so holding exactly the price is enough: 500 coins pay a price of 500 and leave
  // 0, while 499 bring up the warning. The early return writes nothing and leaves the panel open
  // behind the warning.
  if (from->Count() < info.fromCount) {
    if (notHaveResourcesPanel) notHaveResourcesPanel->SetActive(true);
    return;
  }
  // Paying 700 coins for 50 coins with 700 in hand goes 700 to 0 here and then to 50 below; the
  // check above keeps this difference from going below zero.
  from->SetCount(from->Count() - info.fromCount);
  // Fetched after the payment: with one currency on both sides this adds to what is left.
  auto to = ResourceSystem::GetResource(info.toResources);
  to->Add(info.toCount);
  Hide();
}

// The warning has its own active flag, which hiding the panel alone would leave set, and the next
// Trade would then open with the warning already showing.
void TradeResourcesPanel::Hide() {
  if (notHaveResourcesPanel) notHaveResourcesPanel->SetActive(false);
  GetGameObject()->SetActive(false);
}

}  // namespace Game::Scripts::Menu::Shop
