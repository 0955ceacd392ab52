/*
 * Shows a currency and an amount, and pays that amount when the rewarded ad calls back. A press
 * reaches Click through the base class, Click calls TryGet, and TryGet hands Get to the ad manager
 * as the reward callback.
 */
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

// The icon and the count are filled in once from the registered fields; either may be left unset.
void ShopItemRewardResource::Start() {
  if (resourceIconView) resourceIconView->ChangeResourceType(resourceType);
  if (resourceCountText) resourceCountText->SetText(std::to_string(resourceCount));
}

// Only the first callback is supplied, so the other outcome has no handler here.
void ShopItemRewardResource::TryGet() { ORBEX::AdsManager::ShowRewardedAd({this, &ShopItemRewardResource::Get}, {}); }

// Pays at once and without checks of its own, so calling it directly grants the amount with no ad.
// The resource type must have an entry in ResourceSystem, as the result is used directly.
void ShopItemRewardResource::Get() { GameResources::ResourceSystem::GetResource(resourceType)->Add(resourceCount); }

}  // namespace Game::Scripts::Menu::Shop
