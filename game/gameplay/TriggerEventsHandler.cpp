/*
 * Registers the shared base of the 2D and 3D relays, which adds no fields of its own.
 */
#include "game/gameplay/TriggerEventsHandler.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Components::Triggers {

const bool TriggerEventsHandler::registered =
    Engine::TypeBuilder<TriggerEventsHandler>("TriggerEventsHandler").Base<Engine::Behaviour>().Done();

}  // namespace Game::Scripts::Components::Triggers
