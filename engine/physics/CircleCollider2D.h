#pragma once
// CircleCollider2D: a circle of the given radius (m), scaled by the larger of X and Y scale.
#include "engine/physics/Collider2D.h"

namespace Engine {

class CircleCollider2D : public Collider2D {
 public:
  float Radius() const { return _radius; }
  void SetRadius(float radius);

 protected:
  b2Fixture* CreateFixture(b2Body& body, b2FixtureDef& definition, Vector2 center, float angle,
                           Vector2 scale) const override;

 private:
  float _radius = 0.5f;
};

}  // namespace Engine
