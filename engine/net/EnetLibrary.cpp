/*
 * Runs ENet's start-up at most once, even with concurrent callers, and registers its clean-up for
 * process exit only if start-up succeeded.
 */
#include "engine/net/EnetLibrary.h"

#include <enet/enet.h>

#include <cstdlib>
#include <mutex>

namespace Engine::Net {

void EnsureEnetInitialized() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (enet_initialize() == 0) std::atexit(enet_deinitialize);
  });
}

}  // namespace Engine::Net
