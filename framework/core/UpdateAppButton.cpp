/*
 * Registers the button type as a Behaviour and deactivates its game object as soon as it awakes.
 */
#include "framework/core/UpdateAppButton.h"

#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"

namespace ORBEX {

const bool UpdateAppButton::registered =
    Engine::TypeBuilder<UpdateAppButton>("UpdateAppButton").Base<Engine::Behaviour>().Done();

void UpdateAppButton::Awake() { GetGameObject()->SetActive(false); }

}  // namespace ORBEX
