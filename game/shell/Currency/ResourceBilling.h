#pragma once
// ResourceBilling: a price in one currency, set on the component (_resourceType, _price) or
// through SetPrice. Buy() pays it from the currency when the amount covers it and raises the
// purchase-succeeded event, else the purchase-failed event and nothing changes. The amount is
// saved and flushed before either event is raised. While IsActive is false Buy does nothing.
//
// A price is never negative: SetPrice refuses one (logged, the price stays), and Buy with a
// negative price from a data file fails and is logged, so a price can never pay the buyer.
//
// Events: code listeners (OnPurchaseSucceeded, ...) run first, then the calls bound in the
// data file (_onPurchaseSucceeded, _onPurchaseFailed).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/scene/BoundEvent.h"
#include "game/shell/Currency/Resource.h"

namespace GameResources {

class ResourceBilling : public Engine::Behaviour {
 public:
  bool IsActive = true;

  int Price() const { return _price; }
  // Raises the price-changed event with the price, also when it is unchanged.
  void SetPrice(int price);
  GameResources::ResourceType ResourceType() const { return _resourceType; }
  void SetResourceType(GameResources::ResourceType type);

  [[nodiscard]] bool IsCanConsume() { return IsCanConsumeResource(); }
  void Buy();

  Engine::Event<>& OnPurchaseSucceeded() { return _purchaseSucceeded; }
  Engine::Event<>& OnPurchaseFailed() { return _purchaseFailed; }
  Engine::Event<int>& OnPriceChanged() { return _onPriceChanged; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  bool IsCanConsumeResource();
  Resource& GetResourceKept();
  void Fail();

  GameResources::ResourceType _resourceType = GameResources::ResourceType::None;
  int _price = 0;
  Engine::BoundEvent<> _onPurchaseSucceeded;
  Engine::BoundEvent<> _onPurchaseFailed;
  Engine::Event<> _purchaseSucceeded;
  Engine::Event<> _purchaseFailed;
  Engine::Event<int> _onPriceChanged;
  std::shared_ptr<Resource> _resource;
};

}  // namespace GameResources
