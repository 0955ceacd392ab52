/*
 * Turns a radius and the transform's scale into a Box2D circle fixture on a given body.
 */
#include "engine/physics/CircleCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {

void CircleCollider2D::SetRadius(float radius) {
  // Negated so that NaN is refused too.
  if (!(radius >= 0)) {
    Log::Error("CircleCollider2D radius must not be negative");
    return;
  }
  if (_radius == radius) return;
  _radius = radius;
  ShapeChanged();
}

b2Fixture* CircleCollider2D::CreateFixture(b2Body& body, b2FixtureDef& definition, Vector2 center, float,
                                           Vector2 scale) const {
  b2CircleShape shape;
  shape.m_p.Set(center.x, center.y);
  // Radius 0.5 at scale (2, -3) gives 1.5; a zero radius becomes b2_linearSlop.
  shape.m_radius = std::max(_radius * std::max(std::abs(scale.x), std::abs(scale.y)), b2_linearSlop);
  definition.shape = &shape;
  // Box2D clones the shape, so the local may go.
  return body.CreateFixture(&definition);
}

}  // namespace Engine
