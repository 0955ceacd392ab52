/*
 * Defines the override and registers the type; the same initialiser adds the reset hook, so a
 * scene name does not outlast a reset.
 */
#include "game/shell/GameRunner.h"

#include "engine/core/Runtime.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Infrastructure {

std::optional<std::string> GameRunner::DebugScene;

const bool GameRunner::registered = [] {
  Engine::Runtime::AddResetHook([] { DebugScene.reset(); });
  return Engine::TypeBuilder<GameRunner>("GameRunner").Base<Engine::Behaviour>().Done();
}();

}  // namespace Game::Scripts::Infrastructure
