/*
 * Numbers lambda delegates from 1, leaving 0 for delegates without a token.
 */
#include "engine/core/Delegate.h"

namespace Engine {

std::uint64_t NextDelegateToken() {
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace Engine
