/*
 * Carries a rider along with the platform under it by following one anchor point stored in the
 * platform's local space. Collision and controller callbacks choose the platform and set the
 * anchor through TryStartRide. Each FixedUpdate then asks the platform's tracker how far the
 * anchor moved, smooths that delta, applies it to the rider and finally moves the anchor below the
 * rider. StopRide clears the platform, the tracker and the smoothing state together.
 */
#include "game/gameplay/RideScaledPlatformV2.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/TypeRegistry.h"
#include "game/gameplay/PlatformMotionTracker.h"

using Engine::Vector3;

namespace {

constexpr float kStayPressed = 0.001f;  // m along gravity after each carry, to keep the feet down
constexpr float kRayLift = 0.05f;       // m above the anchor the re-anchoring ray starts

// The critically damped smoothing of the carry; it never passes its target.
Vector3 SmoothDelta(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float dt) {
  // A shorter smoothTime gives a larger omega and a quicker approach: 0.0025 s gives 800. The
  // lower bound keeps a smoothing time of zero from dividing by zero.
  const float omega = 2.0f / std::max(1e-4f, smoothTime);
  const float x = omega * dt;
  const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const Vector3 change = current - target;
  const Vector3 temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * k;
  Vector3 out = target + (change + temp) * k;
  // A positive product means the result lies beyond the target. Going from 0 to 1 and landing on
  // 1.2 gives 1 * 0.2 > 0, so the result snaps to 1 and the velocity is dropped.
  if (Engine::Vector::Dot(target - current, out - target) > 0) {
    out = target;
    velocity = Engine::Vectors::Zero;
  }
  return out;
}

}  // namespace

const bool RideScaledPlatformV2::registered = Engine::TypeBuilder<RideScaledPlatformV2>("RideScaledPlatformV2")
                                                  .Base<Engine::Behaviour>()
                                                  .Field("minTopNormalY", &RideScaledPlatformV2::minTopNormalY)
                                                  .Field("platformLayers", &RideScaledPlatformV2::platformLayers)
                                                  .Field("reanchorRayDistance",
                                                         &RideScaledPlatformV2::reanchorRayDistance)
                                                  .Field("deltaSmoothing", &RideScaledPlatformV2::deltaSmoothing)
                                                  .Done();

// Either component may be absent; ApplyDelta chooses how to move the rider by which of them was
// found.
void RideScaledPlatformV2::Awake() {
  _cc = GetComponent<Engine::CharacterController>();
  _rb = GetComponent<Engine::Rigidbody>();
  if (_rb) _rb->SetInterpolation(Engine::RigidbodyInterpolation::Interpolate);
}

void RideScaledPlatformV2::OnCollisionStay(const Engine::Collision& collision) {
  TryStartRideFromContacts(collision.collider, collision.contacts);
}

// Leaving some other collider, such as a wall, does not end the ride.
void RideScaledPlatformV2::OnCollisionExit(const Engine::Collision& collision) {
  if (_platform && collision.transform == _platform.Get()) StopRide();
}

void RideScaledPlatformV2::OnControllerColliderHit(const Engine::ControllerColliderHit& hit) {
  TryStartRide(hit.transform, hit.point, hit.normal);
}

// The first contact facing up enough decides. If none does and the collider is the current
// platform, the rider only touches its side and the ride ends. Contacts with a collider outside
// the layer mask leave the ride as it is.
void RideScaledPlatformV2::TryStartRideFromContacts(Engine::Collider* col,
                                                    const std::vector<Engine::ContactPoint>& contacts) {
  if (!col || !IsRideable(col->GetGameObject()->Layer())) return;
  for (const Engine::ContactPoint& contact : contacts)
    if (contact.normal.y >= minTopNormalY) {
      TryStartRide(col->GetTransform(), contact.point, contact.normal);
      return;
    }
  if (_platform && col->GetTransform() == _platform.Get()) StopRide();
}

void RideScaledPlatformV2::TryStartRide(Engine::Transform* platform, Vector3 worldPoint, Vector3 normal) {
  // With the default minTopNormalY of 0.6, a surface may tilt up to about 53 degrees from level; a
  // normal with y 0.59 is refused.
  if (!platform || !IsRideable(platform->GetGameObject()->Layer()) || normal.y < minTopNormalY) return;
  if (platform == _platform.Get()) return;  // a ride under way keeps its anchor
  _platform = platform;
  auto* tracker = platform->GetComponent<PlatformMotionTracker>();
  // An existing tracker is reused, so several riders can share one. StopRide drops only the
  // reference and leaves the component on the platform.
  _tracker = tracker ? tracker : platform->GetGameObject()->AddComponent<PlatformMotionTracker>();
  // Kept in local space so that the point follows the platform's turning and scaling, not just its
  // movement.
  _localAnchor = platform->InverseTransformPoint(worldPoint);
  // Without this reset the motion of the previous platform would leak into the first steps on the
  // new one.
  _lastSmoothedDelta = _deltaVel = Engine::Vectors::Zero;
  _isRiding = true;
}

void RideScaledPlatformV2::StopRide() {
  _platform = nullptr;
  _tracker = nullptr;
  _isRiding = false;
  _lastSmoothedDelta = _deltaVel = Engine::Vectors::Zero;
}

void RideScaledPlatformV2::FixedUpdate() {
  if (!_isRiding || !_tracker) return;
  // Read before ReanchorDown changes the anchor, so the delta belongs to the point the rider stood
  // on during the last step. The smoothing works on this distance per step, not on a position.
  const Vector3 target = _tracker->GetDeltaAtLocalPoint(_localAnchor);
  const Vector3 s = SmoothDelta(_lastSmoothedDelta, target, _deltaVel, deltaSmoothing, Engine::Time::FixedDeltaTime());
  _lastSmoothedDelta = s;
  ApplyDelta(s);
  ReanchorDown();
}

void RideScaledPlatformV2::ApplyDelta(Vector3 d) {
  // Returning early on a zero delta also skips the downward press, so a resting platform does not
  // push the rider.
  if (Engine::Vector::Dot(d, d) == 0.0f) return;
  if (_cc) {
    _cc->Move(d);
    // With no gravity there is no down direction, and the press is left out.
    const Vector3 down = Engine::Vector::Normalized(Engine::Physics::Gravity());
    if (down != Engine::Vectors::Zero) _cc->Move(down * kStayPressed);
  } else if (_rb) {
    _rb->MovePosition(_rb->Position() + d);
  } else {
    GetTransform()->SetPosition(GetTransform()->Position() + d);
  }
}

// Casts from the rider's x and z but at the anchor's height, so the rider's own height does not
// matter. For an anchor at y 0 the ray starts at 0.05 and, with the default length of 0.25, ends
// at -0.2. A miss, another platform or too steep a surface keeps the old anchor.
void RideScaledPlatformV2::ReanchorDown() {
  if (!_platform) return;
  const Vector3 rider = GetTransform()->Position();
  const float y = _tracker ? _tracker->LocalToWorld(_localAnchor).y : _platform->TransformPoint(_localAnchor).y;
  Engine::RaycastHit hit;
  if (!Engine::Physics::Raycast({rider.x, y + kRayLift, rider.z}, Engine::Vectors::Down, hit, reanchorRayDistance,
                                platformLayers, Engine::QueryTriggerInteraction::Ignore))
    return;
  if (hit.transform == _platform.Get() && hit.normal.y >= minTopNormalY)
    _localAnchor = _platform->InverseTransformPoint(hit.point);
}
