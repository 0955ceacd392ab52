#pragma once
// ContentItemPriceSetter: every paid content item costs the same, whatever its price component
// was authored with. It sits on the item's object beside its ContentItem and ResourceBilling.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Common {
class ContentItem;
}
namespace GameResources {
class ResourceBilling;
}

namespace Game::Scripts::Game::Common {

class ContentItemPriceSetter : public Engine::Behaviour {
 public:
  static constexpr int PAID_ITEM_PRICE = 30;  // coins

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;

 private:
  Engine::Ref<::Common::ContentItem> _contentItem;
  Engine::Ref<GameResources::ResourceBilling> _resourceBilling;
};

}  // namespace Game::Scripts::Game::Common
