/*
 * Carries bodies that touch the platform along its travel direction, a small way in each fixed
 * step. The collision and trigger callbacks each find the body and filter it, then meet in
 * CarryOnce, which lets a body through once per step and leaves the move to ApplyConveyorStep.
 * _carried and _carriedAt belong together: the list holds only for the step whose time is stored.
 */
#include "game/gameplay/ConveyorPlatform.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/TypeRegistry.h"
#include "game/gameplay/SurfaceBody.h"

using Engine::Vector3;

namespace {

constexpr float kNoDirection = 1e-6f;  // squared length below which the direction counts as none

}  // namespace

const bool ConveyorPlatform::registered = Engine::TypeBuilder<ConveyorPlatform>("ConveyorPlatform")
                                              .Base<Engine::Behaviour>()
                                              .Field("rideLayers", &ConveyorPlatform::rideLayers)
                                              .Field("conveyorSpeed", &ConveyorPlatform::conveyorSpeed)
                                              .Field("localDirection", &ConveyorPlatform::localDirection)
                                              .Field("useLocalDirection", &ConveyorPlatform::useLocalDirection)
                                              .Field("projectHorizontally", &ConveyorPlatform::projectHorizontally)
                                              .Field("requireTopContact", &ConveyorPlatform::requireTopContact)
                                              .Field("minTopNormalY", &ConveyorPlatform::minTopNormalY)
                                              .Done();

// A negative speed becomes 0, so -2 stops the belt; to run it the other way, turn localDirection
// round.
void ConveyorPlatform::SetConveyorSpeed(float speed) { conveyorSpeed = std::max(0.0f, speed); }

bool ConveyorPlatform::IsValidBody(const Engine::Rigidbody* body) const {
  return SurfaceBody::IsValid(body, rideLayers);
}

void ConveyorPlatform::OnCollisionStay(const Engine::Collision& collision) {
  Engine::Rigidbody* body = SurfaceBody::OfContact(collision);
  if (!IsValidBody(body)) return;
  // One contact that faces up enough will do. With minTopNormalY at 0.5, normals with y of 0.1 and
  // 0.7 pass because of the second; an empty contact list does not pass.
  if (requireTopContact &&
      std::none_of(collision.contacts.begin(), collision.contacts.end(),
                   [this](const Engine::ContactPoint& contact) { return contact.normal.y >= minTopNormalY; }))
    return;
  CarryOnce(body);
}

void ConveyorPlatform::OnTriggerStay(Engine::Collider* other) {
  if (!other) return;
  // A trigger of the rider's own (a foot sensor) overlapping a solid platform is a ride only
  // when it stands over the top, not when it brushes a side.
  if (other->IsTrigger() && !StandsOnTop(other)) return;
  Engine::Rigidbody* body = SurfaceBody::OfCollider(other);
  if (IsValidBody(body)) CarryOnce(body);
}

// Judges the sensor by its centre, which must be at or above the top of the platform's world
// bounds and within them in x and z. For bounds of 0 to 1 in y and -2 to 2 in x and z, (1, 1.05,
// 0) stands on top, while (1, 0.9, 0) and (2.3, 1.05, 0) do not. The answer is also no when
// requireTopContact is off or the platform has no solid collider.
bool ConveyorPlatform::StandsOnTop(const Engine::Collider* footSensor) const {
  const auto* own = GetComponent<Engine::Collider>();
  if (!requireTopContact || !own || own->IsTrigger()) return false;
  const Engine::Bounds bounds = own->WorldBounds();
  const Vector3 low = bounds.Min(), high = bounds.Max();
  const Vector3 foot = footSensor->WorldCenter();
  return foot.y >= high.y && foot.x >= low.x && foot.x <= high.x && foot.z >= low.z && foot.z <= high.z;
}

void ConveyorPlatform::CarryOnce(Engine::Rigidbody* body) {
  const double step = Engine::Time::FixedTime();
  // A new fixed time means a new step, so the list starts afresh. Exact comparison is enough, as
  // _carriedAt is a plain copy of the clock's value.
  if (step != _carriedAt) {
    _carriedAt = step;
    _carried.clear();
  }
  // A body can be reported several times in a step, by several colliders or by both callbacks. At
  // speed 2 and a step of 0.02 it should move 0.04, but a second report would make that 0.08.
  if (std::find(_carried.begin(), _carried.end(), body) != _carried.end()) return;
  _carried.push_back(body);
  ApplyConveyorStep(body);
}

Vector3 ConveyorPlatform::TravelDirection() const {
  Vector3 d = useLocalDirection ? GetTransform()->TransformDirection(localDirection) : localDirection;
  // Takes out the vertical part: (3, 4, 0) becomes (3, 0, 0) and then (1, 0, 0). A direction
  // straight up leaves nothing, so the belt does not move anything.
  if (projectHorizontally) d -= Engine::Vectors::Up * Engine::Vector::Dot(d, Engine::Vectors::Up);
  // Tested before normalising, since a vector shorter than 0.001 has no dependable direction and a
  // zero one cannot be divided by its length.
  if (Engine::Vector::SqrMagnitude(d) < kNoDirection) return Engine::Vectors::Zero;
  return Engine::Vector::Normalized(d);
}

void ConveyorPlatform::ApplyConveyorStep(Engine::Rigidbody* body) {
  const Vector3 d = TravelDirection();
  // The exact comparison works because TravelDirection returns either exactly Zero or a vector of
  // unit length.
  if (d == Engine::Vectors::Zero) return;
  // With d at unit length, the distance depends only on speed and step time, not on how long
  // localDirection was set.
  body->MovePosition(body->Position() + d * conveyorSpeed * Engine::Time::FixedDeltaTime());
}
