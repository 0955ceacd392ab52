/*
 * Registers the relay with the type registry during static initialisation, with Engine::Behaviour
 * as its base.
 */
#include "game/gameplay/PointerPressRelay.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::InputSystems {

const bool PointerPressRelay::registered =
    Engine::TypeBuilder<PointerPressRelay>("PointerPressRelay").Base<Engine::Behaviour>().Done();

}  // namespace Game::Scripts::InputSystems
