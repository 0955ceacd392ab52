/*
 * Registers Chest under that name in the type registry, with Engine::Behaviour as its base and its
 * tween reference as the single field.
 */
#include "game/gameplay/Chest.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Level {

const bool Chest::registered = Engine::TypeBuilder<Chest>("Chest")
                                   .Base<Engine::Behaviour>()
                                   .Field("compositeTweenObject", &Chest::compositeTweenObject)
                                   .Done();

}  // namespace Game::Scripts::Level
