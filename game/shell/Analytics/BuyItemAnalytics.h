#pragma once
// BuyItemAnalytics: sits next to a ResourceBilling and hears its successful purchases while it
// is enabled. The game reports no purchase event yet (AnalyticPurchaseType has no kinds), so
// it sends nothing; it is where a purchase event would go.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameResources {
class ResourceBilling;
}

namespace CustomAnalytics {

class BuyItemAnalytics : public Engine::Behaviour {
 public:
  GameResources::ResourceBilling* Billing() const { return resourceBilling.Get(); }
  bool IsListening() const { return _listening; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnPurchaseSucceeded() {}

  Engine::Ref<GameResources::ResourceBilling> resourceBilling;
  bool _listening = false;
};

}  // namespace CustomAnalytics
