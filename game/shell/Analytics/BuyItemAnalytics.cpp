/*
 * Finds the ResourceBilling beside it in Awake, adds its purchase handler on enable and removes it
 * on disable; _listening keeps the two paired.
 */
#include "game/shell/Analytics/BuyItemAnalytics.h"

#include "engine/scene/TypeRegistry.h"
#include "game/shell/Currency/ResourceBilling.h"

namespace CustomAnalytics {

const bool BuyItemAnalytics::registered =
    Engine::TypeBuilder<BuyItemAnalytics>("BuyItemAnalytics").Base<Engine::Behaviour>().Done();

void BuyItemAnalytics::Awake() { resourceBilling = GetComponent<GameResources::ResourceBilling>(); }

void BuyItemAnalytics::OnEnable() {
  if (_listening || !resourceBilling) return;
  resourceBilling->OnPurchaseSucceeded().Add({this, &BuyItemAnalytics::OnPurchaseSucceeded});
  _listening = true;
}

void BuyItemAnalytics::OnDisable() {
  if (!_listening) return;
  // Names the same object and method as OnEnable did, so that Remove can match the added handler.
  if (resourceBilling) resourceBilling->OnPurchaseSucceeded().Remove({this, &BuyItemAnalytics::OnPurchaseSucceeded});
  _listening = false;
}

}  // namespace CustomAnalytics
