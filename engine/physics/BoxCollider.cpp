/*
 * Checks a box's size and turns it, with the scale, into half extents for both the Bullet shape
 * and the closest point query.
 */
#include "engine/physics/BoxCollider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/core/Log.h"
#include "engine/physics/BulletConvert.h"

namespace Engine {

void BoxCollider::SetSize(Vector3 size) {
  // Written as a negation so that NaN, which fails every comparison, is refused too.
  if (!(size.x >= 0 && size.y >= 0 && size.z >= 0)) {
    Log::Error("BoxCollider size must not be negative");
    return;
  }
  if (_size == size) return;
  _size = size;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(Vector3 scale) const {
  // A mirrored scale still needs positive halves: size 2 at scale -3 gives 3.
  Vector3 half = glm::abs(_size * scale) * 0.5f;
  auto shape = std::make_unique<btBoxShape>(BulletConvert::ToBt(half));
  return shape;
}

Vector3 BoxCollider::ClosestPointInShape(Vector3 point, Vector3 scale) const {
  Vector3 half = glm::abs(_size * scale) * 0.5f;
  return glm::clamp(point, -half, half);
}

}  // namespace Engine
