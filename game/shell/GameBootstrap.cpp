/*
 * Registers the component with the type registry as a Behaviour without fields of its own.
 */
#include "game/shell/GameBootstrap.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Infrastructure {

const bool GameBootstrap::registered =
    Engine::TypeBuilder<GameBootstrap>("GameBootstrap").Base<Engine::Behaviour>().Done();

}  // namespace Game::Scripts::Infrastructure
