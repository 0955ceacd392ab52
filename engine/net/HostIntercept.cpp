#include "engine/net/HostIntercept.h"

#include <enet/enet.h>

#include <memory>
#include <mutex>
#include <unordered_map>

namespace Engine::Net {
namespace {

struct Registry {
  std::mutex mutex;
  std::unordered_map<ENetHost*, std::shared_ptr<InterceptHandler>> handlers;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

int ENET_CALLBACK Dispatch(ENetHost* host, ENetEvent*) {
  std::shared_ptr<InterceptHandler> handler;
  {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    auto it = registry.handlers.find(host);
    if (it == registry.handlers.end()) return 0;
    handler = it->second;
  }
  return (*handler)(*host);
}

}  // namespace

void SetHostIntercept(ENetHost* host, InterceptHandler handler) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  registry.handlers[host] = std::make_shared<InterceptHandler>(std::move(handler));
  host->intercept = &Dispatch;
}

void ClearHostIntercept(ENetHost* host) {
  if (!host) return;
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  registry.handlers.erase(host);
  host->intercept = nullptr;
}

}  // namespace Engine::Net
