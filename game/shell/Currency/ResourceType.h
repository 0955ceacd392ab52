#pragma once
// ResourceType: the soft currencies. The member names are stored data: they end every
// currency preference key and name the currency's icon and inline sprite.
#include "engine/scene/EnumNames.h"

namespace GameResources {

enum class ResourceType { None = 0, Coins = 1, Diamonds = 2 };

}  // namespace GameResources
