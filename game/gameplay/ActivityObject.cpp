/*
 * Switches its whole game object on for Play and off for Stop, so the other components on it go
 * with it.
 */
#include "game/gameplay/ActivityObject.h"

#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"

namespace Starter::Implementations {

const bool ActivityObject::registered =
    Engine::TypeBuilder<ActivityObject>("ActivityObject").Base<Engine::Behaviour>().Done();

void ActivityObject::Play() { GetGameObject()->SetActive(true); }
void ActivityObject::Stop() { GetGameObject()->SetActive(false); }

}  // namespace Starter::Implementations
