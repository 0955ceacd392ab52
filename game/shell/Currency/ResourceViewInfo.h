#pragma once
// ResourceViewInfo: one (currency, amount) pair of a reward list.
#include "game/shell/Currency/ResourceType.h"

namespace GameResources {

struct ResourceViewInfo {
  using IsDataStruct = void;
  ResourceType resourceType = ResourceType::None;
  int resourceCount = 0;
  bool operator==(const ResourceViewInfo&) const = default;
};

}  // namespace GameResources
