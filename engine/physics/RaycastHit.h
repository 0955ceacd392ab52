#pragma once
// The result of a ray or shape cast. Pointers are valid until the hit collider is destroyed;
// read them in the frame of the query.
#include "engine/core/MathTypes.h"

namespace Engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  Vector3 point{0, 0, 0};   // world
  Vector3 normal{0, 0, 0};  // world, unit, out of the hit surface
  float distance = 0;       // m along the cast from its origin
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the hit collider's body, null when static
  Transform* transform = nullptr;  // the body's transform, else the collider's
};

}  // namespace Engine
