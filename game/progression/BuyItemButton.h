#pragma once
// BuyItemButton: offers the locked item being tried on for its price. A tap asks the item's
// content to buy it; only once the content reports unlocked is the item handed on (the window
// equips and records it) and the offer hidden, so a purchase that cannot be paid changes nothing.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI

namespace Game::Scripts::CustomizeCharacterSystem {
class ICustomData;
}

namespace Game::Scripts::CustomizeCharacterSystem::UI {

class CustomizeItemButton;

class BuyItemButton : public Engine::Behaviour {
 public:
  void SetCustomizeItemButtonToBuy(CustomizeItemButton* customizeItemButton);
  void BuyCurrentCustomizeItemButton();
  CustomizeItemButton* Offered() const { return _currentCustomizeItemButton.Get(); }
  Engine::Event<const ICustomData&>& OnItemIsBuying() { return _onItemIsBuying; }

  Engine::Ref<Engine::UI::Text> priceText;
  Engine::Ref<Engine::UI::Button> button;

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void OnDisable() override;

 private:
  void ItemUnlocked();
  void StopListening();

  Engine::Ref<CustomizeItemButton> _currentCustomizeItemButton;  // the area's button may go first
  bool _listening = false;
  Engine::Event<const ICustomData&> _onItemIsBuying;
};

}  // namespace Game::Scripts::CustomizeCharacterSystem::UI
