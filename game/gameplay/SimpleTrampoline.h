#pragma once
// SimpleTrampoline: throws a body that lands on it up along the pad's up axis at a set speed,
// keeping part of its speed across that axis. The body is lifted clear of the pad first, and
// the bounce velocity is set again after the next physics steps and frames, each time keeping
// only part of what a controller set across the axis in between. A body already leaving the
// pad is not bounced again. A character's controller holds it to ground it stands on, so pads
// belong on a layer its ground check leaves out.
#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/ICollisionListener.h"

namespace Engine {
class Rigidbody;
}

class SimpleTrampoline : public Engine::Behaviour, public Engine::ICollisionListener {
 public:
  static constexpr float kLift = 0.02f;  // m the body is lifted off the pad at the bounce

  unsigned bounceLayers = Engine::LayerMask::kEverything;
  float bounceSpeed = 14;              // units/s along the pad's up axis, negative counts as 0
  float horizontalKeep = 0.7f;         // share of the velocity across the up axis kept, 0..1
  float minDownSpeedToBounce = 0.05f;  // units/s up along the axis above which no bounce starts
  int reinforceTicks = 2;              // passes of re-applying the bounce, at least 1

  void TryBounce(Engine::Rigidbody* body);
  void ApplyBounceVelocity(Engine::Rigidbody* body, Engine::Vector3 upDir) const;

  void OnCollisionEnter(const Engine::Collision& collision) override;
  void OnCollisionStay(const Engine::Collision& collision) override;
  void OnTriggerEnter(Engine::Collider* other) override;
  void OnTriggerStay(Engine::Collider* other) override;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  Engine::Routine ReinforceBounce(Engine::Ref<Engine::Rigidbody> body, Engine::Vector3 upDir);
  void OnTrigger(Engine::Collider* other);

  Engine::RoutineHandle _reinforce;

  static const bool registered;
};
