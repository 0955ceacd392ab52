#include "game/gameplay/CharacterInputEffects.h"

#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Character {

const bool CharacterInputEffects::registered = Engine::TypeBuilder<CharacterInputEffects>("CharacterInputEffects")
                                                   .Base<Engine::Behaviour>()
                                                   .Field("_jumpParticles", &CharacterInputEffects::_jumpParticles)
                                                   .Field("_sprintTrail", &CharacterInputEffects::_sprintTrail)
                                                   .Done();

void CharacterInputEffects::ExecuteJumpEffect() {
  // The burst is at the effect's start: a jump within the last one's short emission adds no
  // second puff, the dust still in the air stands for both.
  if (auto* particles = _jumpParticles.Get()) particles->Play();
}

void CharacterInputEffects::SetActiveSprintEffect(bool active) {
  auto* trail = _sprintTrail.Get();
  if (!trail || trail->Emitting() == active) return;
  // A ribbon left from the last sprint would join the new one across the gap.
  if (active) trail->Clear();
  trail->SetEmitting(active);
}

}  // namespace Game::Scripts::Character
