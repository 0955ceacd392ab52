#pragma once
// ParticleStarterObject: pauses the particle effect on its object when the player moves away.
// Coming back does not resume it: the effect's own set-up decides when it plays again.
#include "engine/core/Component.h"
#include "game/gameplay/IStarterParticleSystem.h"

namespace Starter::Starters {

class ParticleStarterObject : public Engine::Behaviour, public IStarterParticleSystem {
 public:
  Engine::Transform* Transform() override { return GetTransform(); }
  void Play() override {}
  void Stop() override;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  static const bool registered;
};

}  // namespace Starter::Starters
