#pragma once
// CharacterInputEffects: what the player's own input shows on the character: a puff of dust at
// the feet on every jump, air jump and landing, and a ribbon behind it while sprint is held.
// Either effect may be missing from a template; the other still works.
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game::Scripts::Character {

class CharacterInputEffects final : public Engine::Behaviour {
 public:
  void ExecuteJumpEffect();
  void SetActiveSprintEffect(bool active);

  // What the template's references set, for a character put together in code.
  void SetEffects(Engine::ParticleSystem* jumpParticles, Engine::TrailRenderer* sprintTrail) {
    _jumpParticles = jumpParticles;
    _sprintTrail = sprintTrail;
  }
  Engine::ParticleSystem* JumpParticles() const { return _jumpParticles.Get(); }
  Engine::TrailRenderer* SprintTrail() const { return _sprintTrail.Get(); }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  Engine::Ref<Engine::ParticleSystem> _jumpParticles;
  Engine::Ref<Engine::TrailRenderer> _sprintTrail;
};

}  // namespace Game::Scripts::Character
