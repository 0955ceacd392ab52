#pragma once
// ShopItemBase: one item of the menu's shop page; a press of its button calls Click.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Game::Scripts::Menu::Shop {

class ShopItemBase : public Engine::Behaviour {
 public:
  virtual void Click() = 0;
  virtual void TryGet() = 0;
  virtual void Get() = 0;

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;

 private:
  Engine::Ref<Engine::UI::Button> button;
};

}  // namespace Game::Scripts::Menu::Shop
