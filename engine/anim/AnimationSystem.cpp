/*
 * Moves animators, particle systems and trails forward for one runtime. The constructor hooks Step
 * into the frame and the destructor unhooks it. Components join and leave the lists through Add
 * and Remove, as Animator does when it is enabled and disabled.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/core/RefVector.h"
#include "engine/core/Time.h"

namespace Engine {
AnimationSystem::AnimationSystem() {
  _handler = Runtime::Current().AddStageHandler(FrameOrder::kAnimators, [this] { Step(); });
}
AnimationSystem::~AnimationSystem() {
  // The handler holds this object's pointer, so it must not outlive the object.
  if (auto* runtime = Runtime::CurrentOrNull()) runtime->RemoveStageHandler(_handler);
}

void AnimationSystem::Add(Animator* animator) { AddOnce(_animators, animator); }
void AnimationSystem::Remove(Animator* animator) { Drop(_animators, animator); }
void AnimationSystem::Add(ParticleSystem* particles) { AddOnce(_particles, particles); }
void AnimationSystem::Remove(ParticleSystem* particles) { Drop(_particles, particles); }
void AnimationSystem::Add(TrailRenderer* trail) { AddOnce(_trails, trail); }
void AnimationSystem::Remove(TrailRenderer* trail) { Drop(_trails, trail); }

std::vector<ParticleSystem*> AnimationSystem::ParticleSystems() const {
  std::vector<ParticleSystem*> out;
  // Refs that no longer yield an object are skipped, so the caller gets no null pointers.
  for (const auto& r : _particles)
    if (r) out.push_back(r.Get());
  return out;
}
std::vector<TrailRenderer*> AnimationSystem::Trails() const {
  std::vector<TrailRenderer*> out;
  for (const auto& r : _trails)
    if (r) out.push_back(r.Get());
  return out;
}

void AnimationSystem::Step() {
  const float scaled = Time::DeltaTime();
  const float unscaled = Time::UnscaledDeltaTime();
  // Animators go first, so their poses are written before particles and trails advance.
  for (const auto& a : Live(_animators))
    if (a) a->Advance(a->UpdateMode() == AnimatorUpdateMode::UnscaledTime ? unscaled : scaled);
  // At simulation speed 2, a delta of 0.02 s advances the particles by 0.04 s.
  for (const auto& p : Live(_particles))
    if (p) p->Advance((p->UseUnscaledTime() ? unscaled : scaled) * p->SimulationSpeed());
  for (const auto& t : Live(_trails))
    if (t) t->Advance(scaled);
}

}  // namespace Engine
