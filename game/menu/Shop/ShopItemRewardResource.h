#pragma once
// ShopItemRewardResource: a shop item that pays an amount of one currency after a rewarded ad
// watched to its end; an ad that fails or is closed early pays nothing. Presses while its ad is
// on join that ad once (the ad manager holds a callback once), so one ad pays once.
#include "engine/ui/Text.h"
#include "game/menu/Shop/ShopItemBase.h"
#include "game/shell/Currency/ResourceIconView.h"
#include "game/shell/Currency/ResourceType.h"

namespace Game::Scripts::Menu::Shop {

class ShopItemRewardResource : public ShopItemBase {
 public:
  void Click() override { TryGet(); }
  void TryGet() override;
  void Get() override;

  static const bool registered;

 protected:
  void Start() override;

 private:
  Engine::Ref<GameResources::ResourceIconView> resourceIconView;
  Engine::Ref<Engine::UI::Text> resourceCountText;
  GameResources::ResourceType resourceType = GameResources::ResourceType::Coins;
  int resourceCount = 0;
};

}  // namespace Game::Scripts::Menu::Shop
