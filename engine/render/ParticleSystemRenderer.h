#pragma once
// ParticleSystemRenderer: how the particle system on the same object looks. Its first
// material's main texture is drawn on every particle; without one, particles are soft round
// dots. A particle system without this component draws with the default look.
#include "engine/render/Renderer.h"

namespace Engine {

class ParticleSystemRenderer final : public Renderer {
 public:
  // The box around the live particles of the object's particle system.
  Bounds GetBounds() const override;

  static const bool registered;
};

}  // namespace Engine
