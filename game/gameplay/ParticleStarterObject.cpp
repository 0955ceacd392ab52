/*
 * Pauses the particle effect on its own object when told to stop, looking the component up at each
 * call; without one, nothing happens.
 */
#include "game/gameplay/ParticleStarterObject.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"

namespace Starter::Starters {

const bool ParticleStarterObject::registered =
    Engine::TypeBuilder<ParticleStarterObject>("ParticleStarterObject").Base<Engine::Behaviour>().Done();

void ParticleStarterObject::Stop() {
  if (auto* particles = GetGameObject()->GetComponent<Engine::ParticleSystem>()) particles->Pause();
}

}  // namespace Starter::Starters
