/*
 * Gives static access to the current runtime's physics world, which is looked up again for each
 * forwarded call, so no state is kept here. The raycasts that return a bool funnel into the
 * overload that fills a RaycastHit, and the NonAlloc variants run the full list query and copy
 * what fits. The overlap queries do more themselves: they reject bad input and build a temporary
 * Bullet shape on the stack for the world to test.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

using namespace BulletConvert;

namespace {
// Keeps the front of the list, so the order of the source decides what is dropped: 5 hits into a
// span of 3 copy the first 3 and return 3. An empty span gives 0.
template <typename T>
int CopyInto(const std::vector<T>& all, std::span<T> results) {
  std::size_t n = std::min(all.size(), results.size());
  std::copy_n(all.begin(), n, results.begin());
  return static_cast<int>(n);
}
}  // namespace

Vector3 Physics::Gravity() { return PhysicsWorld::Current().Gravity(); }
void Physics::SetGravity(Vector3 gravity) { PhysicsWorld::Current().SetGravity(gravity); }
bool Physics::QueriesHitTriggers() { return PhysicsWorld::Current().Settings().QueriesHitTriggers(); }
void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  PhysicsWorld::Current().Settings().IgnoreLayerCollision(layerA, layerB, ignore);
}
// The settings answer whether layers collide, so the result is negated to say whether they are
// ignored.
bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
  return !PhysicsWorld::Current().Settings().LayersCollide(layerA, layerB);
}
void Physics::SyncTransforms() { PhysicsWorld::Current().SyncTransforms(); }

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, unsigned layerMask,
                      QueryTriggerInteraction triggers) {
  return PhysicsWorld::Current().Raycast(origin, direction, maxDistance, layerMask, triggers, hit);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, unsigned layerMask,
                      QueryTriggerInteraction triggers) {
  // The world always fills a hit, so a local one is passed and thrown away when the caller wants
  // only yes or no.
  RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, unsigned layerMask,
                      QueryTriggerInteraction triggers) {
  return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, unsigned layerMask,
                                            QueryTriggerInteraction triggers) {
  return PhysicsWorld::Current().RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}

int Physics::RaycastNonAlloc(Vector3 origin, Vector3 direction, std::span<RaycastHit> results, float maxDistance,
                             unsigned layerMask, QueryTriggerInteraction triggers) {
  return CopyInto(RaycastAll(origin, direction, maxDistance, layerMask, triggers), results);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         unsigned layerMask, QueryTriggerInteraction triggers) {
  // Only the first entry is used, so this relies on the nearest hit coming first. The final true
  // is what sets this call apart from the one in SphereCastAll.
  auto hits = PhysicsWorld::Current().SphereCastAll(origin, radius, direction, maxDistance, layerMask, triggers, true);
  // On a miss the caller's hit is left untouched.
  if (hits.empty()) return false;
  hit = hits.front();
  return true;
}

std::vector<RaycastHit> Physics::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                               unsigned layerMask, QueryTriggerInteraction triggers) {
  return PhysicsWorld::Current().SphereCastAll(origin, radius, direction, maxDistance, layerMask, triggers, false);
}

int Physics::SphereCastNonAlloc(Vector3 origin, float radius, Vector3 direction, std::span<RaycastHit> results,
                                float maxDistance, unsigned layerMask, QueryTriggerInteraction triggers) {
  return CopyInto(SphereCastAll(origin, radius, direction, maxDistance, layerMask, triggers), results);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, unsigned layerMask,
                                              QueryTriggerInteraction triggers) {
  // Negating radius >= 0 also rejects NaN, which a plain radius < 0 test would let through. One
  // sum checks three coordinates, because a NaN or infinity in any of them makes the sum
  // non-finite.
  if (!(radius >= 0) || !std::isfinite(radius) || !std::isfinite(position.x + position.y + position.z)) return {};
  // A zero radius is valid and becomes a tiny sphere, so the query works as a point probe.
  btSphereShape sphere(std::max(radius, 1e-4f));
  return PhysicsWorld::Current().Overlap(sphere, Pose(position, IdentityRotation()), layerMask, triggers);
}

int Physics::OverlapSphereNonAlloc(Vector3 position, float radius, std::span<Collider*> results, unsigned layerMask,
                                   QueryTriggerInteraction triggers) {
  return CopyInto(OverlapSphere(position, radius, layerMask, triggers), results);
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                           unsigned layerMask, QueryTriggerInteraction triggers) {
  // The sign of a half extent is ignored, and flat sides are thickened below: (-1, 2, 0) is tested
  // as (1, 2, 0.0001).
  Vector3 half = glm::abs(halfExtents);
  if (!std::isfinite(center.x + center.y + center.z + half.x + half.y + half.z)) return {};
  btBoxShape box(ToBt(glm::max(half, Vector3(1e-4f))));
  // The orientation is normalized because a pose needs a unit quaternion to rotate without
  // scaling.
  return PhysicsWorld::Current().Overlap(box, Pose(center, glm::normalize(orientation)), layerMask, triggers);
}

// Costs as much as OverlapSphere, since the whole list is built before it is tested for being
// empty. Input that OverlapSphere rejects gives false.
bool Physics::CheckSphere(Vector3 position, float radius, unsigned layerMask, QueryTriggerInteraction triggers) {
  return !OverlapSphere(position, radius, layerMask, triggers).empty();
}

// Asks the collider directly, so neither a layer mask nor a trigger rule applies.
Vector3 Physics::ClosestPoint(Vector3 position, const Collider& collider) { return collider.ClosestPoint(position); }

}  // namespace Engine
