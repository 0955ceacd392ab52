/*
 * Collision and trigger callbacks work out which body is meant and pass it to three shared steps:
 * TryEnter on arrival, ApplyGroundGlueAndSlide for as long as the body stays, TryExit on leaving.
 * The map of recorded drags is the only state kept between calls, and it ties an exit to its entry
 * by instance id. The glue step remembers nothing and starts each time from the body's current
 * position, velocity and gravity.
 */
#include "game/gameplay/SlipperySurface.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/TypeRegistry.h"
#include "game/gameplay/CharacterGravity.h"
#include "game/gameplay/SurfaceBody.h"

using Engine::Vector3;
namespace Vector = Engine::Vector;

namespace {

constexpr float kZeroSquared = 9.9999994e-11f;  // squared length below which a vector is none
constexpr float kSnapRayBack = 0.02f;           // m behind the body the snap ray starts
// A slide shorter than 1e-4 units/s² counts as no direction at all.
constexpr float kSlideDirSquared = 1e-8f;

// v without its part along n; a zero n leaves v as it is.
Vector3 AlongSurface(Vector3 v, Vector3 n) {
  const float nn = Vector::Dot(n, n);
  if (nn < std::numeric_limits<float>::min()) return v;
  return v - n * (Vector::Dot(v, n) / nn);
}

}  // namespace

const bool SlipperySurface::registered = Engine::TypeBuilder<SlipperySurface>("SlipperySurface")
                                             .Base<Engine::Behaviour>()
                                             .Field("slideLayers", &SlipperySurface::slideLayers)
                                             .Field("extraSlideAcceleration", &SlipperySurface::extraSlideAcceleration)
                                             .Field("maxSlideSpeed", &SlipperySurface::maxSlideSpeed)
                                             .Field("stickAcceleration", &SlipperySurface::stickAcceleration)
                                             .Field("snapDistance", &SlipperySurface::snapDistance)
                                             .Field("skinOffset", &SlipperySurface::skinOffset)
                                             .Field("normalAwayDamping", &SlipperySurface::normalAwayDamping)
                                             .Field("requireTopContact", &SlipperySurface::requireTopContact)
                                             .Field("minTopNormalY", &SlipperySurface::minTopNormalY)
                                             .Done();

bool SlipperySurface::IsValidBody(const Engine::Rigidbody* body) const {
  return SurfaceBody::IsValid(body, slideLayers);
}

bool SlipperySurface::HoldsDragOf(const Engine::Rigidbody* body) const {
  return body && _origDrag.count(body->GetInstanceID()) != 0;
}

void SlipperySurface::TryEnter(Engine::Rigidbody* body) {
  // A body already recorded is left alone: recording it again would store the lowered drags as its
  // own, and TryExit would then give those back.
  if (!IsValidBody(body) || HoldsDragOf(body)) return;
  const Drags before{body->Drag(), body->AngularDrag()};
  _origDrag[body->GetInstanceID()] = before;
  // Drag is only ever lowered here: 0.5 becomes 0.1, while 0.05 stays.
  body->SetDrag(std::min(before.linear, kSurfaceDrag));
  body->SetAngularDrag(std::min(before.angular, kSurfaceDrag));
}

// Validity is not asked here, so a body whose layer changed while on the surface still gets its
// drags back. A body without a record is left as it is.
void SlipperySurface::TryExit(Engine::Rigidbody* body) {
  if (!body) return;
  const auto found = _origDrag.find(body->GetInstanceID());
  if (found == _origDrag.end()) return;
  body->SetDrag(found->second.linear);
  body->SetAngularDrag(found->second.angular);
  _origDrag.erase(found);
}

void SlipperySurface::OnCollisionEnter(const Engine::Collision& collision) {
  TryEnter(SurfaceBody::OfContact(collision));
}

void SlipperySurface::OnCollisionExit(const Engine::Collision& collision) {
  TryExit(SurfaceBody::OfContact(collision));
}

void SlipperySurface::OnCollisionStay(const Engine::Collision& collision) {
  Engine::Rigidbody* body = SurfaceBody::OfContact(collision);
  if (!IsValidBody(body)) return;
  const auto& contacts = collision.contacts;
  // One contact facing up enough lets the whole collision through. The test is against world y,
  // whatever the surface's own tilt: 0.5 accepts normals up to 60° from vertical.
  if (requireTopContact && std::none_of(contacts.begin(), contacts.end(),
                                        [this](const Engine::ContactPoint& c) { return c.normal.y >= minTopNormalY; }))
    return;
  Vector3 sum = Engine::Vectors::Zero;
  for (const Engine::ContactPoint& contact : contacts) sum += contact.normal;
  // Normals that cancel out, as from contacts on opposite sides, give no direction, so the
  // surface's own up stands in.
  if (Vector::SqrMagnitude(sum) < kZeroSquared) sum = GetTransform()->Up();
  ApplyGroundGlueAndSlide(body, Vector::Normalized(sum));
}

// A trigger of the body's own (a foot sensor) touching a solid surface is no entry into a volume.
void SlipperySurface::OnTriggerEnter(Engine::Collider* other) {
  if (other && !other->IsTrigger()) TryEnter(SurfaceBody::OfCollider(other));
}

void SlipperySurface::OnTriggerExit(Engine::Collider* other) {
  if (other && !other->IsTrigger()) TryExit(SurfaceBody::OfCollider(other));
}

void SlipperySurface::OnTriggerStay(Engine::Collider* other) {
  // A volume has no contact normals, so neither the top contact test nor the summing applies here.
  if (!other || other->IsTrigger()) return;
  Engine::Rigidbody* body = SurfaceBody::OfCollider(other);
  if (IsValidBody(body)) ApplyGroundGlueAndSlide(body, GetTransform()->Up());
}

Vector3 SlipperySurface::GetGravityVector(const Engine::Rigidbody* body) {
  if (const auto* gravity = body->GetComponentInParent<Game::Scripts::Character::CharacterGravity>())
    return gravity->GetGravityVector();
  return Engine::Physics::Gravity();
}

void SlipperySurface::ApplyGroundGlueAndSlide(Engine::Rigidbody* body, Vector3 surfaceNormal) {
  const Vector3 n = Vector::Normalized(surfaceNormal);
  Vector3 g = GetGravityVector(body);
  // A character whose own gravity is zero falls back to the world's, since the snap below needs a
  // direction to cast along.
  if (Vector::SqrMagnitude(g) < kZeroSquared) g = Engine::Physics::Gravity();
  const Vector3 gd = Vector::Normalized(g);

  // Snap: pull the body down onto this surface when it floats just above it.
  Engine::RaycastHit hit;
  // The ray starts a little behind the body's origin, so an origin lying right on the surface
  // still finds it. With the default distances it is 0.1 m long and reaches 0.08 m past the
  // origin. If it meets another object first, there is no snap.
  if (Engine::Physics::Raycast(body->Position() - gd * kSnapRayBack, gd, hit, snapDistance + skinOffset,
                               Engine::Physics::kAllLayers, Engine::QueryTriggerInteraction::Ignore) &&
      hit.collider && hit.collider->GetTransform() == GetTransform()) {
    // An origin 0.05 m above the surface gives a hit at 0.07 m, and less the 0.02 m skin the body
    // moves 0.05 m. A result of zero or less moves nothing, so the body is never pushed back out.
    const float dist = hit.distance - skinOffset;
    if (dist > 0) body->MovePosition(body->Position() + gd * std::min(dist, snapDistance));
  }

  // Damp the part of the velocity that leaves the surface.
  Vector3 v = body->Velocity();
  const float away = Vector::Dot(v, n);
  // Leaving at 5 units/s with a damping of 0.85 leaves 0.75. Speed into the surface has a negative
  // dot product and is kept.
  if (away > 0) v -= n * away * normalAwayDamping;
  body->SetVelocity(v);

  if (stickAcceleration > 0) body->AddForce(-n * stickAcceleration, Engine::ForceMode::Acceleration);

  // On a 45° slope with normal (-0.71, 0.71, 0), a pull of (0, -1, 0) leaves (-0.5, -0.5, 0).
  Vector3 slide = AlongSurface(g, n);
  if (extraSlideAcceleration > 0) {
    Vector3 dir;
    // On a level floor gravity has no part along the surface, so the extra push goes along the
    // surface's own forward axis instead.
    if (Vector::SqrMagnitude(slide) > kSlideDirSquared) dir = Vector::Normalized(slide);
    else dir = Vector::Normalized(AlongSurface(GetTransform()->Forward(), n));
    slide += dir * extraSlideAcceleration;
  }
  body->AddForce(slide, Engine::ForceMode::Acceleration);

  if (maxSlideSpeed > 0) {
    const float nn = Vector::Dot(n, n);
    // Only the part along the surface is scaled: (0, 0.45, -20) becomes (0, 0.45, -12). It is
    // taken from v as damped above, so the forces just added are not counted in the cap until a
    // later call.
    const Vector3 vn = nn > 0 ? n * (Vector::Dot(v, n) / nn) : Engine::Vectors::Zero;
    const Vector3 t = v - vn;
    const float speed = Vector::Magnitude(t);
    if (speed > maxSlideSpeed) body->SetVelocity(vn + t / speed * maxSlideSpeed);
  }
}
