#pragma once
// SphereCollider: a sphere of the given radius (m); scaled by the largest axis of the scale.
#include "engine/physics/Collider.h"

namespace Engine {

class SphereCollider : public Collider {
 public:
  float Radius() const { return _radius; }
  void SetRadius(float radius);

 protected:
  std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;
  Vector3 ClosestPointInShape(Vector3 point, Vector3 scale) const override;

 private:
  float _radius = 0.5f;
};

}  // namespace Engine
