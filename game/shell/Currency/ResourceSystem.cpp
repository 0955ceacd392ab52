#include "game/shell/Currency/ResourceSystem.h"

#include <array>

#include "engine/core/Runtime.h"

namespace GameResources {
namespace {

// The kept currencies live as long as the runtime, so a test's fresh runtime starts afresh.
struct KeptResources final : Engine::RuntimeSystem {
  std::array<std::shared_ptr<Resource>, 2> resources{std::make_shared<Resource>(ResourceSystem::kFirstCoins,
                                                                                ResourceType::Coins),
                                                     std::make_shared<Resource>(ResourceSystem::kFirstDiamonds,
                                                                                ResourceType::Diamonds)};
};

}  // namespace

std::shared_ptr<Resource> ResourceSystem::GetResource(ResourceType type) {
  for (const auto& resource : Engine::Runtime::Current().GetSystem<KeptResources>().resources)
    if (resource->Type() == type) return resource;
  return std::make_shared<Resource>(0, type);
}

}  // namespace GameResources
