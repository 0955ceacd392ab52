#pragma once
// CharacterController: a kinematic capsule along the world up axis, moved only by Move().
// Move sweeps the capsule through the world, sliding along what it hits: it climbs steps up
// to stepOffset high, walks up slopes up to slopeLimit degrees, and stops at steeper walls.
// Every collider touched during one Move is reported once, to the ICollisionListener
// components of the controller's object, before Move returns. Dynamic bodies collide with it
// as with a kinematic collider; it does not push them itself. Trigger colliders are passed
// through (they still see the controller enter and leave).
#include <vector>

#include "engine/physics/Collider.h"

namespace Engine {

class Rigidbody;
class GameObject;
class CharacterController;

enum CollisionFlags : unsigned { kCollidedNone = 0, kCollidedSides = 1, kCollidedAbove = 2, kCollidedBelow = 4 };

struct ControllerColliderHit {
  CharacterController* controller = nullptr;
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;    // the hit collider's body, null when static
  GameObject* gameObject = nullptr;  // the hit collider's object
  Transform* transform = nullptr;    // the hit collider's transform
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 0, 0};         // out of the hit surface
  Vector3 moveDirection{0, 0, 0};  // unit direction of the move that hit
  float moveLength = 0;            // m, length of that move
};

class CharacterController : public Collider {
 public:
  // Moves by the displacement (m, world) and returns which sides touched something.
  unsigned Move(Vector3 motion);
  bool IsGrounded() const { return (_collisionFlags & kCollidedBelow) != 0; }
  unsigned LastCollisionFlags() const { return _collisionFlags; }
  Vector3 Velocity() const { return _velocity; }  // m/s of the last Move, by the fixed or frame delta

  float Radius() const { return _radius; }
  void SetRadius(float radius);
  float Height() const { return _height; }
  void SetHeight(float height);
  float SlopeLimit() const { return _slopeLimit; }
  void SetSlopeLimit(float degrees);
  float StepOffset() const { return _stepOffset; }
  void SetStepOffset(float metres);
  float SkinWidth() const { return _skinWidth; }
  void SetSkinWidth(float metres);
  float MinMoveDistance() const { return _minMoveDistance; }
  void SetMinMoveDistance(float metres);

 protected:
  std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;
  Vector3 ClosestPointInShape(Vector3 point, Vector3 scale) const override;

 private:
  struct Hit;
  // Slides from the position along the motion; returns the end and adds the flags and hits.
  Vector3 Slide(Vector3 position, Vector3 motion, bool stepping, unsigned& flags, std::vector<Hit>& hits);
  bool Sweep(Vector3 from, Vector3 to, Hit& hit) const;

  float _radius = 0.5f;
  float _height = 2.0f;
  float _slopeLimit = 45.0f;
  float _stepOffset = 0.3f;
  float _skinWidth = 0.02f;
  float _minMoveDistance = 0.001f;
  unsigned _collisionFlags = kCollidedNone;
  Vector3 _velocity{0, 0, 0};
};

}  // namespace Engine
