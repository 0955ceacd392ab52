#pragma once
// AnimationSystem: the per-runtime list of enabled animators, particle systems and trails,
// stepped once per frame from the Animation stage (after routines, before LateUpdate).
// Animators use the scaled delta, or the unscaled one in UnscaledTime mode; particle
// systems the scaled delta (or unscaled when they ask) times their simulation speed; trails
// the scaled delta.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace Engine {

class Animator;
class ParticleSystem;
class TrailRenderer;

class AnimationSystem final : public RuntimeSystem {
 public:
  AnimationSystem();
  ~AnimationSystem() override;

  void Add(Animator* animator);
  void Remove(Animator* animator);
  void Add(ParticleSystem* particles);
  void Remove(ParticleSystem* particles);
  void Add(TrailRenderer* trail);
  void Remove(TrailRenderer* trail);
  std::vector<ParticleSystem*> ParticleSystems() const;  // for drawing
  std::vector<TrailRenderer*> Trails() const;

  void Step();

 private:
  std::vector<Ref<Animator>> _animators;
  std::vector<Ref<ParticleSystem>> _particles;
  std::vector<Ref<TrailRenderer>> _trails;
  int _handler = 0;
};

}  // namespace Engine
