/*
 * Sells something for a price in one currency. Buy checks the switch, the price and the amount in
 * that order, then takes the price through the shared resource, whose save completes before the
 * success events. The resource is fetched on first use and kept until the currency changes.
 */
#include "game/shell/Currency/ResourceBilling.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "game/shell/Currency/ResourceSystem.h"

namespace GameResources {

const bool ResourceBilling::registered = Engine::TypeBuilder<ResourceBilling>("ResourceBilling")
                                             .Base<Engine::Behaviour>()
                                             .Field("IsActive", &ResourceBilling::IsActive)
                                             .Field("_resourceType", &ResourceBilling::_resourceType)
                                             .Field("_price", &ResourceBilling::_price)
                                             .Field("_onPurchaseSucceeded", &ResourceBilling::_onPurchaseSucceeded)
                                             .Field("_onPurchaseFailed", &ResourceBilling::_onPurchaseFailed)
                                             .Method("Buy", &ResourceBilling::Buy)
                                             .Done();

void ResourceBilling::SetPrice(int price) {
  if (price < 0) {
    Engine::Log::Error("ResourceBilling '" + GetGameObject()->Name() + "': a negative price " + std::to_string(price) +
                       " is refused; the price stays " + std::to_string(_price));
    return;
  }
  _price = price;
  _onPriceChanged.Invoke(_price);
}

void ResourceBilling::SetResourceType(GameResources::ResourceType type) {
  _resourceType = type;
  // Dropping the kept resource makes the next GetResourceKept fetch the new currency; otherwise
  // Buy would go on charging the old one.
  _resource.reset();
}

Resource& ResourceBilling::GetResourceKept() {
  if (!_resource) _resource = ResourceSystem::GetResource(_resourceType);
  return *_resource;
}

bool ResourceBilling::IsCanConsumeResource() { return GetResourceKept().IsCanConsume(_price); }

void ResourceBilling::Buy() {
  if (!IsActive) return;
  // Field values read from a data file bypass SetPrice, so the sign is checked again here.
  // IsCanConsume would refuse it too, but without a log entry.
  if (_price < 0) {
    Engine::Log::Error("ResourceBilling '" + GetGameObject()->Name() + "': the negative price " +
                       std::to_string(_price) + " is refused");
    Fail();
    return;
  }
  if (!IsCanConsumeResource()) {
    Fail();
    return;
  }
  Resource& resource = GetResourceKept();
  // With 100 held and a price of 30 this stores 70; the check above guarantees the result isn't
  // negative.
  resource.SetCount(resource.Count() - _price);
  _purchaseSucceeded.Invoke();
  _onPurchaseSucceeded.Invoke();
}

void ResourceBilling::Fail() {
  _purchaseFailed.Invoke();
  _onPurchaseFailed.Invoke();
}

}  // namespace GameResources
