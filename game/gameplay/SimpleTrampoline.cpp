/*
 * Throws bodies off the pad along its own up direction. Collision and trigger callbacks both
 * resolve the touching body and end in TryBounce, which filters it, lifts it, sets its velocity
 * and starts a routine that sets the velocity again over the following steps.
 */
#include "game/gameplay/SimpleTrampoline.h"

#include <algorithm>
#include <limits>

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/TypeRegistry.h"
#include "game/gameplay/SurfaceBody.h"

using Engine::Vector3;
namespace Vector = Engine::Vector;

const bool SimpleTrampoline::registered = Engine::TypeBuilder<SimpleTrampoline>("SimpleTrampoline")
                                              .Base<Engine::Behaviour>()
                                              .Field("bounceLayers", &SimpleTrampoline::bounceLayers)
                                              .Field("bounceSpeed", &SimpleTrampoline::bounceSpeed)
                                              .Field("horizontalKeep", &SimpleTrampoline::horizontalKeep)
                                              .Field("minDownSpeedToBounce", &SimpleTrampoline::minDownSpeedToBounce)
                                              .Field("reinforceTicks", &SimpleTrampoline::reinforceTicks)
                                              .Done();

void SimpleTrampoline::OnCollisionEnter(const Engine::Collision& collision) {
  TryBounce(SurfaceBody::OfContact(collision));
}

// Stay tries as well, so a body refused on first contact can still bounce while it keeps touching.
void SimpleTrampoline::OnCollisionStay(const Engine::Collision& collision) {
  TryBounce(SurfaceBody::OfContact(collision));
}

void SimpleTrampoline::OnTriggerEnter(Engine::Collider* other) { OnTrigger(other); }

void SimpleTrampoline::OnTriggerStay(Engine::Collider* other) { OnTrigger(other); }

// A trigger of the body's own (a foot sensor) touching a solid pad is not a landing on it.
void SimpleTrampoline::OnTrigger(Engine::Collider* other) {
  if (other && !other->IsTrigger()) TryBounce(SurfaceBody::OfCollider(other));
}

void SimpleTrampoline::TryBounce(Engine::Rigidbody* body) {
  if (!SurfaceBody::IsValid(body, bounceLayers)) return;
  const Vector3 up = Vector::Normalized(GetTransform()->Up());
  // Compares the signed speed along up, where falling is negative. With a threshold of 0, a body
  // at -3 bounces, while one already leaving at 8 is skipped by later Stay calls.
  if (Vector::Dot(body->Velocity(), up) > minDownSpeedToBounce) return;
  body->SetPosition(body->Position() + up * kLift);
  // One handle holds the routine, so the previous one ends before its successor starts.
  StopRoutine(_reinforce);
  ApplyBounceVelocity(body, up);
  _reinforce = StartRoutine(ReinforceBounce(body, up));
}

void SimpleTrampoline::ApplyBounceVelocity(Engine::Rigidbody* body, Vector3 upDir) const {
  if (!body) return;
  const Vector3 v = body->Velocity();
  const float speed = std::max(bounceSpeed, 0.0f);
  const float keep = std::clamp(horizontalKeep, 0.0f, 1.0f);
  const float uu = Vector::Dot(upDir, upDir);
  // Removes the part of v along up, so the fall speed has no effect on the launch. With up {0, 1,
  // 0}, keep 0.5 and speed 8, {4, -6, 0} becomes {2, 8, 0}.
  const Vector3 across = uu < std::numeric_limits<float>::min() ? v : v - upDir * (Vector::Dot(v, upDir) / uu);
  body->SetVelocity(across * keep + upDir * speed);
}

// The body is held as a Ref because it may be destroyed during a wait; ApplyBounceVelocity returns
// on null.
Engine::Routine SimpleTrampoline::ReinforceBounce(Engine::Ref<Engine::Rigidbody> body, Vector3 upDir) {
  // Zero or negative settings still give one pass. A pass sets the velocity twice, so 2 ticks mean
  // four settings after the first.
  const int passes = std::max(1, reinforceTicks);
  for (int i = 0; i < passes; ++i) {
    co_await Engine::Wait::FixedStep();
    ApplyBounceVelocity(body.Get(), upDir);
    co_await Engine::Wait::NextFrame();
    ApplyBounceVelocity(body.Get(), upDir);
  }
}
