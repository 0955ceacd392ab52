/*
 * Shows a given amount with its currency's icon. The widgets change only when SetResourceInfo is
 * called; nothing here follows the player's own amount.
 */
#include "game/shell/Currency/ResourceViewByInfo.h"

#include <string>

#include "engine/scene/TypeRegistry.h"
#include "game/shell/Currency/ResourceIcon.h"

namespace GameResources {

const bool ResourceViewByInfo::registered = Engine::TypeBuilder<ResourceViewByInfo>("ResourceViewByInfo")
                                                .Base<Engine::Behaviour>()
                                                .Field("count", &ResourceViewByInfo::count)
                                                .Field("icon", &ResourceViewByInfo::icon)
                                                .Done();

void ResourceViewByInfo::SetResourceInfo(ResourceType type, int amount) { SetResourceInfo({type, amount}); }

void ResourceViewByInfo::SetResourceInfo(const ResourceViewInfo& info) {
  // Kept even when icon or count is unset, so CurrentResourceViewInfo returns the last pair given
  // either way.
  _currentResourceViewInfo = info;
  if (icon) icon->SetSprite(ResourceIcon::GetIconSprite(info.resourceType));
  if (count) count->SetText(std::to_string(info.resourceCount));
}

}  // namespace GameResources
