#pragma once
// ResourceSystem: the currencies of the run. The coins (first amount 100) and the diamonds
// (first amount 0) are made on the first GetResource of a runtime and shared by every user
// until it ends; making them reads, writes back and flushes their stored amounts.
#include <memory>

#include "game/shell/Currency/Resource.h"

namespace GameResources {

class ResourceSystem {
 public:
  static constexpr int kFirstCoins = 100;
  static constexpr int kFirstDiamonds = 0;

  // The kept resource of the type. Any other type (None, or a number outside the enumeration)
  // gets a new resource of its own keys each call, which nobody keeps.
  static std::shared_ptr<Resource> GetResource(ResourceType type);
};

}  // namespace GameResources
