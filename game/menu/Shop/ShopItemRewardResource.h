#pragma once
// ShopItemRewardResource: a shop item that pays an amount of one currency after a rewarded ad
// watched to its end; an ad that fails or is closed early pays nothing. While its ad is on,
// further presses are ignored, so one ad pays once however often the item was pressed.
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

  GameResources::ResourceType ResourceType() const { return resourceType; }
  int ResourceCount() const { return resourceCount; }
  bool IsWaitingForAd() const { return _waitingForAd; }

  static const bool registered;

 protected:
  void Start() override;

 private:
  void OnAdFailed() { _waitingForAd = false; }

  Engine::Ref<GameResources::ResourceIconView> resourceIconView;
  Engine::Ref<Engine::UI::Text> resourceCountText;
  GameResources::ResourceType resourceType = GameResources::ResourceType::Coins;
  int resourceCount = 0;
  bool _waitingForAd = false;
};

}  // namespace Game::Scripts::Menu::Shop
