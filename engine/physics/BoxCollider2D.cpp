/*
 * Checks a rectangle's size and builds its Box2D fixture from the scaled half sizes, with centre
 * and angle baked into the polygon.
 */
#include "engine/physics/BoxCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {

void BoxCollider2D::SetSize(Vector2 size) {
  // The negated test also refuses NaN, which would pass a plain check for size < 0.
  if (!(size.x >= 0 && size.y >= 0)) {
    Log::Error("BoxCollider2D size must not be negative");
    return;
  }
  if (_size == size) return;
  _size = size;
  ShapeChanged();
}

b2Fixture* BoxCollider2D::CreateFixture(b2Body& body, b2FixtureDef& definition, Vector2 center, float angle,
                                        Vector2 scale) const {
  // Box2D refuses degenerate polygons; a tiny box stands in for a zero size.
  Vector2 half = glm::max(glm::abs(_size * scale) * 0.5f, Vector2(b2_linearSlop));
  // A local is enough here because Box2D clones the shape while it creates the fixture.
  b2PolygonShape shape;
  shape.SetAsBox(half.x, half.y, b2Vec2(center.x, center.y), angle);
  definition.shape = &shape;
  return body.CreateFixture(&definition);
}

}  // namespace Engine
