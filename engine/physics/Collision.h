#pragma once
// What a contact callback receives. Pointers are valid during the callback only: keep a
// Ref<T> of anything needed later.
//
// Normal sense: a contact normal is reported the same way to both sides when one collider is
// less mobile than the other (static, then kinematic, then dynamic): it points out of the less
// mobile one towards the more mobile one, so a platform and the body standing on it both read
// an upward normal. Between two colliders of the same kind it points from the other collider
// towards the receiver.
#include <vector>

#include "engine/core/MathTypes.h"

namespace Engine {

class Collider;
class Rigidbody;
class Transform;
class GameObject;

struct ContactPoint {
  Vector3 point{0, 0, 0};   // world, between the two surfaces
  Vector3 normal{0, 0, 0};  // world, unit
  float separation = 0;     // m, negative while penetrating
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

struct Collision {
  Collider* collider = nullptr;      // the other collider
  Rigidbody* rigidbody = nullptr;    // the other collider's body, null for a static collider
  Transform* transform = nullptr;    // the other body's transform, else the other collider's
  GameObject* gameObject = nullptr;  // the object of that transform
  Collider* thisCollider = nullptr;
  Vector3 relativeVelocity{0, 0, 0};   // the other's velocity minus this one's, before the step
  std::vector<ContactPoint> contacts;  // in the order the solver keeps them; empty on exit

  int ContactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<std::size_t>(index)); }
};

}  // namespace Engine
