/*
 * Moves a capsule by sweeping it through the physics world and sliding the rest of the motion
 * along whatever it meets. Move splits the displacement into a horizontal and a vertical part and
 * passes them to Slide, which calls Sweep for each stretch and gathers flags and hits. The
 * transform, flags and velocity are stored before the listeners hear of the hits, so a listener
 * that queries the controller sees the finished move.
 */
#include "engine/physics/CharacterController.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ICollisionListener.h"
#include "engine/physics/PhysicsConstants.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

namespace {
constexpr Vector3 kUp{0, 1, 0};
constexpr float kSideNormalY = 0.05f;  // normals within this of horizontal touch the sides

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Writes the field only when the value is accepted, and tells the caller so that it can skip its
// follow-up work. The negated comparison catches NaN, the second test infinity.
bool SetNonNegative(float& field, float value, const char* what) {
  if (!(value >= 0) || !std::isfinite(value)) {
    Log::Error(std::string("CharacterController ") + what + " must be a finite value of 0 or more");
    return false;
  }
  field = value;
  return true;
}
}  // namespace

// One contact from a slide, kept with the direction and length of the stretch that met it, since
// both change between iterations and go into the report.
struct CharacterController::Hit {
  RaycastHit ray;
  Vector3 direction{0, 0, 0};
  float length = 0;
};

void CharacterController::SetRadius(float radius) {
  if (SetNonNegative(_radius, radius, "radius")) ShapeChanged();
}
void CharacterController::SetHeight(float height) {
  if (SetNonNegative(_height, height, "height")) ShapeChanged();
}
void CharacterController::SetSlopeLimit(float degrees) {
  // Capped because the limit is compared by its cosine, which falls from 0 to 180 degrees and
  // would rise again beyond that.
  if (SetNonNegative(_slopeLimit, degrees, "slope limit")) _slopeLimit = std::min(_slopeLimit, 180.0f);
}
// These three are read while moving and are not part of the capsule, so the shape need not be
// rebuilt.
void CharacterController::SetStepOffset(float metres) { SetNonNegative(_stepOffset, metres, "step offset"); }
void CharacterController::SetSkinWidth(float metres) { SetNonNegative(_skinWidth, metres, "skin width"); }
void CharacterController::SetMinMoveDistance(float metres) {
  SetNonNegative(_minMoveDistance, metres, "min move distance");
}

std::unique_ptr<btCollisionShape> CharacterController::BuildShape(Vector3 scale) const {
  float radius, halfSegment;
  CapsuleCollider::ScaledDimensions(_radius, _height, 1, scale, radius, halfSegment);
  return std::make_unique<btCapsuleShape>(radius, halfSegment * 2);
}

Vector3 CharacterController::ClosestPointInShape(Vector3 point, Vector3 scale) const {
  float radius, halfSegment;
  CapsuleCollider::ScaledDimensions(_radius, _height, 1, scale, radius, halfSegment);
  Vector3 onAxis(0, std::clamp(point.y, -halfSegment, halfSegment), 0);
  Vector3 away = point - onAxis;
  float d = glm::length(away);
  return d <= radius ? point : onAxis + away * (radius / d);
}

// Builds the capsule afresh from the current scale. Without a physics world it reports no hit, and
// the caller then takes the whole motion.
bool CharacterController::Sweep(Vector3 from, Vector3 to, Hit& hit) const {
  PhysicsWorld* world = PhysicsWorld::Find();
  if (!world) return false;
  float radius, halfSegment;
  CapsuleCollider::ScaledDimensions(_radius, _height, 1, GetTransform()->LossyScale(), radius, halfSegment);
  btCapsuleShape capsule(radius, halfSegment * 2);
  return world->SweepController(*this, capsule, from, to, hit.ray);
}

// Each pass sweeps what is left of the motion, advances to the contact, and drops the part that
// points into the surface. It ends when a sweep is clear, when too little is left, or after the
// maximum number of passes, in which case the remaining motion is given up.
Vector3 CharacterController::Slide(Vector3 position, Vector3 motion, bool climbing, unsigned& flags,
                                   std::vector<Hit>& hits) {
  // The smallest upward part of a normal that still counts as walkable: a limit of 45 degrees
  // gives about 0.707.
  const float steepY = std::cos(_slopeLimit * Mathf::Deg2Rad);
  // Taken from the motion asked for, not from the remainder, so that upward motion gained by
  // sliding does not count as rising.
  const bool rising = glm::dot(motion, kUp) > 0;
  Vector3 remaining = motion;
  for (int i = 0; i < PhysicsConstants::kMaxSlideIterations; ++i) {
    float length = glm::length(remaining);
    if (length < PhysicsConstants::kControllerMinMove) break;
    Vector3 direction = remaining / length;
    Hit hit;
    if (!Sweep(position, position + remaining, hit)) {
      position += remaining;
      break;
    }
    // Stops short by the skin width: a hit at 0.5 with a skin of 0.02 allows 0.48. A hit closer
    // than the skin gives 0 rather than a step backwards.
    float travel = std::max(0.0f, hit.ray.distance - _skinWidth);
    position += direction * travel;
    hit.direction = direction;
    hit.length = length;
    Vector3 n = hit.ray.normal;
    if (n.y > kSideNormalY) flags |= kCollidedBelow;
    else if (n.y < -kSideNormalY) flags |= kCollidedAbove;
    else flags |= kCollidedSides;
    hits.push_back(hit);
    remaining -= direction * travel;
    // A remainder of (3, 0, 0) against the normal (-0.6, 0.8, 0) has -1.8 going in and becomes
    // (1.92, 1.44, 0), which runs up the slope. Against (-0.8, 0.6, 0) it becomes (1.08, 1.44, 0),
    // and at a limit of 45 degrees the check below then clears the 1.44.
    float into = glm::dot(remaining, n);
    if (into < 0) remaining -= n * into;
    // A wall steeper than the slope limit is not climbed by sliding along it.
    if (!climbing && !rising && n.y < steepY && remaining.y > 0) remaining.y = 0;
  }
  return position;
}

unsigned CharacterController::Move(Vector3 motion) {
  if (!Finite(motion)) {
    Log::Error("CharacterController.Move needs a finite displacement");
    return _collisionFlags;
  }
  Transform* transform = GetTransform();
  PhysicsWorld* world = PhysicsWorld::Find();
  // With no world to sweep in, the object simply takes the full displacement and touches nothing.
  if (!world || !IsInWorld()) {
    transform->SetPosition(transform->Position() + motion);
    _collisionFlags = kCollidedNone;
    return _collisionFlags;
  }
  // Too small a move keeps the flags of the previous one, so IsGrounded does not flicker when the
  // caller passes almost nothing.
  if (glm::length(motion) < _minMoveDistance) return _collisionFlags;
  world->SyncTransforms();

  // The sweeps follow the capsule's centre, which may differ from the transform's position, so
  // only the difference is added to the transform at the end.
  const Vector3 start = WorldCenter();
  unsigned flags = kCollidedNone;
  std::vector<Hit> hits;
  Vector3 vertical = kUp * glm::dot(motion, kUp);
  Vector3 horizontal = motion - vertical;
  Vector3 position = start;
  if (glm::length(horizontal) > PhysicsConstants::kControllerMinMove) {
    if (_stepOffset > 0) {
      // Up by the step offset, across, then back down: a ledge lower than the offset is climbed.
      unsigned ignored = 0;
      // Contacts of the upward part are thrown away, so bumping a ceiling while stepping sets no
      // flag and reaches no listener.
      std::vector<Hit> ceiling;
      Vector3 lifted = Slide(position, kUp * _stepOffset, true, ignored, ceiling);
      // The lift actually gained, which a low ceiling can cut short. Going down by the full offset
      // instead would push the capsule below its starting height.
      float lift = lifted.y - position.y;
      Vector3 across = Slide(lifted, horizontal, false, flags, hits);
      position = Slide(across, -kUp * lift, true, flags, hits);
    } else {
      position = Slide(position, horizontal, false, flags, hits);
    }
  }
  position = Slide(position, vertical, false, flags, hits);

  transform->SetPosition(transform->Position() + (position - start));
  world->SyncTransforms();
  _collisionFlags = flags;
  float dt = Time::InFixedTimeStep() ? Time::FixedDeltaTime() : Time::DeltaTime();
  // Uses the distance really covered, so a blocked move yields a lower speed than the motion asked
  // for. A zero delta gives zero velocity.
  _velocity = dt > 0 ? (position - start) / dt : Vector3(0, 0, 0);

  // One report per touched collider, to the listeners on this object.
  std::vector<Ref<Collider>> reported;
  // Listeners may destroy the controller, the collider or one another, so these references are
  // tested again before each call.
  Ref<CharacterController> self = this;
  for (const Hit& hit : hits) {
    Ref<Collider> collider = hit.ray.collider;
    // A collider met in several passes is reported with its first hit, whose point and normal are
    // the ones passed on.
    if (!collider || std::find(reported.begin(), reported.end(), collider) != reported.end()) continue;
    reported.push_back(collider);
    ControllerColliderHit report;
    report.controller = this;
    report.collider = hit.ray.collider;
    report.rigidbody = hit.ray.rigidbody;
    report.gameObject = hit.ray.collider->GetGameObject();
    report.transform = hit.ray.collider->GetTransform();
    report.point = hit.ray.point;
    report.normal = hit.ray.normal;
    report.moveDirection = hit.direction;
    report.moveLength = hit.length;
    // Collected before the first call, so a listener that adds or removes components does not
    // disturb the loop over them.
    std::vector<Ref<Component>> listeners;
    for (const auto& component : GetGameObject()->Components())
      if (dynamic_cast<ICollisionListener*>(component.get())) listeners.push_back(component.get());
    for (const Ref<Component>& listener : listeners) {
      if (!self || !collider || !listener) continue;
      // An exception is logged here and the remaining listeners still get their report.
      try {
        dynamic_cast<ICollisionListener*>(listener.Get())->OnControllerColliderHit(report);
      } catch (const std::exception& e) {
        Log::Exception(e);
      } catch (...) {
        Log::UnknownException("a controller hit listener");
      }
    }
    if (!self) break;
  }
  // Returns the local copy, because a listener may have destroyed the controller or moved it
  // again.
  return flags;
}

}  // namespace Engine
