/*
 * Overrides the authored price of a paid item when its object wakes.
 */
#include "game/progression/ContentItemPriceSetter.h"

#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/progression/ContentItem.h"
#include "game/shell/Currency/ResourceBilling.h"

namespace Game::Scripts::Game::Common {

void ContentItemPriceSetter::Awake() {
  _contentItem = GetComponent<::Common::ContentItem>();
  _resourceBilling = GetComponent<GameResources::ResourceBilling>();
  // Type() reads the authored field, so the item need not have woken yet. A price authored at 5
  // becomes 30 for a Paid item and stays 5 for the others.
  if (_contentItem && _resourceBilling && _contentItem->Type() == ContentItemType::Paid)
    _resourceBilling->SetPrice(PAID_ITEM_PRICE);
}

const bool ContentItemPriceSetter::registered =
    Engine::TypeBuilder<ContentItemPriceSetter>("ContentItemPriceSetter").Base<Engine::Behaviour>().Done();

}  // namespace Game::Scripts::Game::Common
