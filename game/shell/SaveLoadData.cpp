/*
 * Holds the one shared key string and empties it through a reset hook that is registered during
 * static initialization.
 */
#include "game/shell/SaveLoadData.h"

#include "engine/core/Runtime.h"

namespace Game::Scripts::Infrastructure {
namespace {
const bool resetWithRuntime = [] {
  Engine::Runtime::AddResetHook([] { SaveLoadData::Key().clear(); });
  return true;
}();
}  // namespace

std::string& SaveLoadData::Key() {
  static std::string key;
  return key;
}

}  // namespace Game::Scripts::Infrastructure
