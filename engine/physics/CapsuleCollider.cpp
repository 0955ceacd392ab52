/*
 * Checks a capsule's dimensions and derives its Bullet shape and closest points from them. Both go
 * through ScaledDimensions, so the shape and the query agree on radius and segment at a given
 * scale.
 */
#include "engine/physics/CapsuleCollider.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {

void CapsuleCollider::SetRadius(float radius) {
  // NaN fails the comparison as well, so it is refused along with negative values.
  if (!(radius >= 0)) {
    Log::Error("CapsuleCollider radius must not be negative");
    return;
  }
  if (_radius == radius) return;
  _radius = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  if (!(height >= 0)) {
    Log::Error("CapsuleCollider height must not be negative");
    return;
  }
  if (_height == height) return;
  _height = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
  // The range matters beyond the choice of shape, because the direction also indexes vector
  // components.
  if (direction < 0 || direction > 2) {
    Log::Error("CapsuleCollider direction must be 0 (X), 1 (Y) or 2 (Z), not " + std::to_string(direction));
    return;
  }
  if (_direction == direction) return;
  _direction = direction;
  ShapeChanged();
}

void CapsuleCollider::ScaledDimensions(float radius, float height, int direction, Vector3 scale, float& scaledRadius,
                                       float& halfSegment) {
  // Radius 0.5, height 2 and direction 1 at scale (1, 2, 3) give a radius of 0.5 * 3 = 1.5 and a
  // half segment of 2 * 2 * 0.5 - 1.5 = 0.5. The absolute value lets mirrored scales through.
  Vector3 s = glm::abs(scale);
  float axis = s[direction];
  float across = std::max(s[(direction + 1) % 3], s[(direction + 2) % 3]);
  scaledRadius = radius * across;
  halfSegment = std::max(0.0f, height * axis * 0.5f - scaledRadius);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(Vector3 scale) const {
  float radius, halfSegment;
  ScaledDimensions(_radius, _height, _direction, scale, radius, halfSegment);
  // Bullet's capsules take the distance between the cap centres, not the total height, hence twice
  // the half segment.
  switch (_direction) {
    case 0: return std::make_unique<btCapsuleShapeX>(radius, halfSegment * 2);
    case 2: return std::make_unique<btCapsuleShapeZ>(radius, halfSegment * 2);
    default: return std::make_unique<btCapsuleShape>(radius, halfSegment * 2);
  }
}

Vector3 CapsuleCollider::ClosestPointInShape(Vector3 point, Vector3 scale) const {
  float radius, halfSegment;
  ScaledDimensions(_radius, _height, _direction, scale, radius, halfSegment);
  Vector3 onAxis(0, 0, 0);
  onAxis[_direction] = std::clamp(point[_direction], -halfSegment, halfSegment);
  Vector3 away = point - onAxis;
  float d = glm::length(away);
  // Points inside come back unchanged. Outside, d is greater than a radius of at least 0, so the
  // division cannot be by zero.
  return d <= radius ? point : onAxis + away * (radius / d);
}

}  // namespace Engine
