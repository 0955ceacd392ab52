#pragma once
// BoxCollider2D: a rectangle of the given size (m, before scale) around the offset.
#include "engine/physics/Collider2D.h"

namespace Engine {

class BoxCollider2D : public Collider2D {
 public:
  Vector2 Size() const { return _size; }
  void SetSize(Vector2 size);

 protected:
  b2Fixture* CreateFixture(b2Body& body, b2FixtureDef& definition, Vector2 center, float angle,
                           Vector2 scale) const override;

 private:
  Vector2 _size{1, 1};
};

}  // namespace Engine
