/*
 * Connects the item's button to Click on waking; the call is virtual, so a derived item only
 * overrides Click, but one that overrides Awake must call this one too.
 */
#include "game/menu/Shop/ShopItemBase.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Menu::Shop {

const bool ShopItemBase::registered = Engine::TypeBuilder<ShopItemBase>("ShopItemBase")
                                          .Base<Engine::Behaviour>()
                                          .Field("button", &ShopItemBase::button)
                                          .Done();

void ShopItemBase::Awake() {
  if (button) button->OnClick().Add({this, &ShopItemBase::Click});
}

}  // namespace Game::Scripts::Menu::Shop
