/*
 * Registers the renderer type and computes its box from the particles of the ParticleSystem on the
 * same object, or an empty box at the transform when there are none.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"

namespace Engine {

const bool ParticleSystemRenderer::registered =
    TypeBuilder<ParticleSystemRenderer>("ParticleSystemRenderer").Base<Renderer>().Done();

Bounds ParticleSystemRenderer::GetBounds() const {
  const auto* particles = GetGameObject()->GetComponent<ParticleSystem>();
  if (!particles || particles->Particles().empty()) return Bounds(GetTransform()->Position(), Vector3(0));
  // Starting from a particle, not from a default box, keeps the world origin out of the result.
  const Vector3 first = particles->Particles().front().position;
  Bounds bounds = Bounds::FromMinMax(first, first);
  for (const Particle& p : particles->Particles()) {
    const Vector3 half(p.size * 0.5f);
    bounds.Encapsulate(Bounds::FromMinMax(p.position - half, p.position + half));
  }
  return bounds;
}

}  // namespace Engine
