#include "framework/core/BufferManager.h"

#include "engine/core/Runtime.h"

namespace ORBEX {

// Back to the empty table of a fresh start.
const bool BufferManager::resetWithRuntime = [] {
  Engine::Runtime::AddResetHook([] { Table() = std::make_unique<std::unordered_map<std::string, std::any>>(); });
  return true;
}();

}  // namespace ORBEX
