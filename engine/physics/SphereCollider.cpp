/*
 * Gives the physics engine a sphere whose radius follows the largest axis of the scale, with the
 * same scaled radius for the built shape and closest-point queries.
 */
#include "engine/physics/SphereCollider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {
namespace {
// Absolute values let a mirrored axis count by its size: radius 0.5 with scale (1, -3, 2) gives
// 1.5.
float ScaledRadius(float radius, Vector3 scale) {
  Vector3 s = glm::abs(scale);
  return radius * std::max(s.x, std::max(s.y, s.z));
}
}  // namespace

void SphereCollider::SetRadius(float radius) {
  // Negating >= refuses NaN too, which radius < 0 would let through.
  if (!(radius >= 0)) {
    Log::Error("SphereCollider radius must not be negative");
    return;
  }
  if (_radius == radius) return;
  _radius = radius;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(Vector3 scale) const {
  return std::make_unique<btSphereShape>(ScaledRadius(_radius, scale));
}

Vector3 SphereCollider::ClosestPointInShape(Vector3 point, Vector3 scale) const {
  float r = ScaledRadius(_radius, scale);
  float d = glm::length(point);
  // A point at the centre has d = 0 and returns here as itself, so the division never sees zero.
  return d <= r ? point : point * (r / d);
}

}  // namespace Engine
