#include "game/menu/Shop/ShopItemRewardResource.h"

#include <string>

#include "engine/scene/TypeRegistry.h"
#include "framework/ads/AdsManager.h"
#include "game/shell/Currency/ResourceSystem.h"

namespace Game::Scripts::Menu::Shop {

const bool ShopItemRewardResource::registered = Engine::TypeBuilder<ShopItemRewardResource>("ShopItemRewardResource")
                                                    .Base<ShopItemBase>()
                                                    .Field("resourceIconView",
                                                           &ShopItemRewardResource::resourceIconView)
                                                    .Field("resourceCountText",
                                                           &ShopItemRewardResource::resourceCountText)
                                                    .Field("resourceType", &ShopItemRewardResource::resourceType)
                                                    .Field("resourceCount", &ShopItemRewardResource::resourceCount)
                                                    .Done();

void ShopItemRewardResource::Start() {
  if (resourceIconView) resourceIconView->ChangeResourceType(resourceType);
  if (resourceCountText) resourceCountText->SetText(std::to_string(resourceCount));
}

void ShopItemRewardResource::TryGet() {
  if (_waitingForAd) return;
  _waitingForAd = true;
  ORBEX::AdsManager::ShowRewardedAd({this, &ShopItemRewardResource::Get}, {this, &ShopItemRewardResource::OnAdFailed});
}

void ShopItemRewardResource::Get() {
  _waitingForAd = false;
  GameResources::ResourceSystem::GetResource(resourceType)->Add(resourceCount);
}

}  // namespace Game::Scripts::Menu::Shop
