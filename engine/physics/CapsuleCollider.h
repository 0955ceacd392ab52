#pragma once
// CapsuleCollider: a capsule along a local axis (direction 0 = X, 1 = Y, 2 = Z) with the given
// radius and total height, caps included (m). The height scales with that axis, the radius with
// the larger of the other two. A height below twice the radius gives a sphere.
#include "engine/physics/Collider.h"

namespace Engine {

class CapsuleCollider : public Collider {
 public:
  float Radius() const { return _radius; }
  void SetRadius(float radius);
  float Height() const { return _height; }
  void SetHeight(float height);
  int Direction() const { return _direction; }
  void SetDirection(int direction);  // 0..2; other values are logged and ignored

  // Radius and half the distance between the cap centres at a scale.
  static void ScaledDimensions(float radius, float height, int direction, Vector3 scale, float& scaledRadius,
                               float& halfSegment);

 protected:
  std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;
  Vector3 ClosestPointInShape(Vector3 point, Vector3 scale) const override;

 private:
  float _radius = 0.5f;
  float _height = 2.0f;
  int _direction = 1;
};

}  // namespace Engine
