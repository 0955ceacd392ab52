#include "engine/net/HostIntercept.h"

#include <enet/enet.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace Engine::Net {
namespace {

struct Registry {
  std::mutex mutex;
  std::unordered_map<ENetHost*, std::shared_ptr<InterceptHandler>> handlers;
  std::atomic<std::uint64_t> generation{0};  // bumped by every change, so caches know to look again
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

// The serving thread's last look-up: a server sees every datagram here, so the common case
// takes no lock. A host's handler changes only on its own thread, and any change elsewhere
// bumps the generation.
struct Cached {
  ENetHost* host = nullptr;
  std::uint64_t generation = 0;
  std::shared_ptr<InterceptHandler> handler;
};
thread_local Cached tCached;

int ENET_CALLBACK Dispatch(ENetHost* host, ENetEvent*) {
  Registry& registry = TheRegistry();
  const std::uint64_t generation = registry.generation.load(std::memory_order_acquire);
  if (tCached.host != host || tCached.generation != generation) {
    std::lock_guard lock(registry.mutex);
    auto it = registry.handlers.find(host);
    if (it == registry.handlers.end()) return 0;
    tCached = Cached{host, registry.generation.load(std::memory_order_relaxed), it->second};
  }
  return (*tCached.handler)(*host);
}

}  // namespace

void SetHostIntercept(ENetHost* host, InterceptHandler handler) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  registry.handlers[host] = std::make_shared<InterceptHandler>(std::move(handler));
  registry.generation.fetch_add(1, std::memory_order_release);
  host->intercept = &Dispatch;
}

void ClearHostIntercept(ENetHost* host) {
  if (!host) return;
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  registry.handlers.erase(host);
  registry.generation.fetch_add(1, std::memory_order_release);
  host->intercept = nullptr;
}

}  // namespace Engine::Net
