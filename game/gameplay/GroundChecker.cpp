/*
 * Finds ground in two ways: by counting the solid colliders reported to its trigger callbacks, and
 * by casting five rays around the direction of gravity. A contact can raise the landing event; the
 * rays only store their hit count. With no contact the rays run every frame, otherwise at most
 * once per checkInterval. Both ways leave out triggers and the character layer. AdjustMoveToGround
 * is separate and bends a move along the slope ahead.
 */
#include "game/gameplay/GroundChecker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Character {

using Engine::Vector3;

namespace {

constexpr float kTiny = 1e-5f;
// A trigger zone is no floor: a character jumping over one must not count as standing on it.
constexpr auto kSolidOnly = Engine::QueryTriggerInteraction::Ignore;

Vector3 NormalizedOrZero(Vector3 v) {
  const float length = Engine::Vector::Magnitude(v);
  return length > kTiny ? v / length : Engine::Vectors::Zero;
}

}  // namespace

const bool GroundChecker::registered = Engine::TypeBuilder<GroundChecker>("GroundChecker")
                                           .Base<Engine::Behaviour>()
                                           .Field("capsuleCollider", &GroundChecker::capsuleCollider)
                                           .Field("sphereCollider", &GroundChecker::sphereCollider)
                                           .Field("characterGravity", &GroundChecker::characterGravity)
                                           .Field("rayDistance", &GroundChecker::rayDistance)
                                           .Field("centerRayDistance", &GroundChecker::centerRayDistance)
                                           .Field("offsetDistance", &GroundChecker::offsetDistance)
                                           .Field("rayAngle", &GroundChecker::rayAngle)
                                           .Field("checkInterval", &GroundChecker::checkInterval)
                                           .Field("groundLayer", &GroundChecker::groundLayer)
                                           .Field("slopeRayDistance", &GroundChecker::slopeRayDistance)
                                           .Field("probeAheadMultiplier", &GroundChecker::probeAheadMultiplier)
                                           .Done();

// A negative result is taken as no such layer, and Counts and RayMask then leave nothing out by
// layer.
void GroundChecker::Awake() { _characterLayer = Engine::LayerMask::NameToLayer("Character"); }

void GroundChecker::Initialize(const Infrastructure::CharacterGroundCheckerStat& stat) {
  rayDistance = stat.RayDistance;
  centerRayDistance = stat.CenterRayDistance;
  offsetDistance = stat.OffsetDistance;
  rayAngle = stat.RayAngle;
  checkInterval = stat.CheckInterval;
  groundLayer = stat.GroundLayer;
  slopeRayDistance = stat.SlopeRayDistance;
  probeAheadMultiplier = stat.ProbeAheadMultiplier;
}

// Fires once per time in the air: touching floor A and then floor B raises one event, and only
// leaving both sets _canLanding again.
void GroundChecker::LandToGround() {
  if (!_canLanding) return;
  _canLanding = false;
  _onLandingToGround.Invoke();
}

bool GroundChecker::Counts(const Engine::Collider* other) const {
  if (!other || other->IsTrigger()) return false;
  return _characterLayer < 0 || other->GetGameObject()->Layer() != _characterLayer;
}

void GroundChecker::OnTriggerEnter(Engine::Collider* other) {
  if (!Counts(other)) return;
  ++_counter;
  LandToGround();
}

void GroundChecker::OnTriggerExit(Engine::Collider* other) {
  if (!Counts(other)) return;
  // Held at zero, so an exit whose enter was not counted cannot push the count below it and hide
  // the next contact.
  _counter = std::max(_counter - 1, 0);
  _canLanding = _counter <= 0;
}

unsigned GroundChecker::RayMask() const {
  if (_characterLayer < 0) return groundLayer;
  // With character layer 3 and a groundLayer mask of 15 this gives 15 & ~8 = 7.
  return groundLayer & ~(1u << _characterLayer);
}

void GroundChecker::Update() {
  // While the feet touch something the rays only confirm it, so they need not run every frame.
  if (_counter != 0 && Engine::Time::GameTime() - _lastCheckTime < checkInterval) return;
  CheckRays();
}

void GroundChecker::CheckRays() {
  const Vector3 gravity = characterGravity ? characterGravity->GetGravityVector() : Engine::Vectors::Zero;
  const Vector3 g = NormalizedOrZero(gravity);
  const Engine::Quaternion toGravity = Engine::Vector::SqrMagnitude(g) > 0
                                           ? Engine::Rotation::FromToRotation(Engine::Vectors::Down, gravity)
                                           : Engine::IdentityRotation();
  const Vector3 offset = sphereCollider ? sphereCollider->Center() : Engine::Vectors::Zero;
  // The offset turns with gravity, not with the object's own rotation: a sphere centre of {0,
  // -0.9, 0} becomes {-0.9, 0, 0} when gravity points to negative x.
  const Vector3 centre = GetTransform()->Position() + toGravity * offset;
  const unsigned mask = RayMask();

  const float a = rayAngle;
  const Vector3 tilts[4] = {{a, 0, a}, {a, 0, -a}, {-a, 0, a}, {-a, 0, -a}};
  int hits = 0;
  for (int i = 0; i < 4; ++i) {
    const Vector3 d = Engine::Rotation::Euler(tilts[i]) * g;
    // Each ray starts offsetDistance out from the centre on the side it leans to, which widens the
    // area probed. With no tilt, outward is zero and the ray starts at the centre.
    const Vector3 outward = NormalizedOrZero(Engine::Vector::ProjectOnPlane(d, g));
    if (Engine::Physics::Raycast(centre + outward * offsetDistance, d, rayDistance, mask, kSolidOnly)) ++hits;
  }
  if (Engine::Physics::Raycast(centre, gravity, centerRayDistance, mask, kSolidOnly)) ++hits;
  countHitsGround = hits;
  _lastCheckTime = Engine::Time::GameTime();
}

// Moving {1, 0, 0} over a 45 degree downhill with normal {0.71, 0.71, 0} projects to {0.5, -0.5,
// 0} and returns {0.71, -0.71, 0}. A hit gives a unit vector, or zero for a move straight along
// the normal, so the input's length is lost; with no hit the move comes back unchanged.
Vector3 GroundChecker::AdjustMoveToGround(Vector3 moveDirection, Vector3 gravityDir, Vector3 basePosition, bool enable,
                                          float speed, float deltaTime) const {
  if (!enable) return moveDirection;
  // Starts half a unit up against a unit gravityDir, so slopeRayDistance must exceed 0.5 to reach
  // below basePosition. For a unit move at speed 5, deltaTime 0.02 and multiplier 2, the probe is
  // 0.2 ahead.
  const Vector3 origin = basePosition - gravityDir * 0.5f + moveDirection * speed * deltaTime * probeAheadMultiplier;
  Engine::RaycastHit hit;
  if (!Engine::Physics::Raycast(origin, gravityDir, hit, slopeRayDistance, RayMask(), kSolidOnly)) return moveDirection;
  return NormalizedOrZero(Engine::Vector::ProjectOnPlane(moveDirection, hit.normal));
}

}  // namespace Game::Scripts::Character
