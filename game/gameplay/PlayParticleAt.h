#pragma once
// PlayParticleAt: switches a pooled particle effect on, moves it to the point and plays it; the
// particle players share it. Null stays null.
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Transform.h"

namespace Game::Scripts::Level {

inline Engine::ParticleSystem* PlayParticleAt(Engine::ParticleSystem* particle, Engine::Vector3 position) {
  if (!particle) return nullptr;
  particle->GetGameObject()->SetActive(true);
  particle->GetTransform()->SetPosition(position);
  particle->Play();
  return particle;
}

}  // namespace Game::Scripts::Level
