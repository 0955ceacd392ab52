#pragma once
// Rigidbody: makes its object (and the colliders on it and its children) move under the
// simulation. Dynamic bodies follow forces, gravity and contacts and write their pose to the
// transform after every step; kinematic bodies move only where they are told and push
// dynamic ones out of the way.
//
// Setting Position / Rotation (or the transform) teleports the body. MovePosition /
// MoveRotation move it during the next step: a kinematic body travels there with the matching
// velocity, so bodies resting on it are carried by friction; a dynamic one is placed there at
// the step, keeping its velocity. Settings may be changed at any time; the body's mass centre
// is its transform's origin.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace Engine {

struct PhysicsObject;
class PhysicsWorld;

enum class ForceMode {
  Force = 0,           // N, applied over the next step, divided by mass
  Acceleration = 5,    // m/s², applied over the next step, ignoring mass
  Impulse = 1,         // N·s, a velocity change at once, divided by mass
  VelocityChange = 2,  // m/s, a velocity change at once, ignoring mass
};

enum RigidbodyConstraints : unsigned {
  kFreezeNone = 0,
  kFreezePositionX = 1u << 1,
  kFreezePositionY = 1u << 2,
  kFreezePositionZ = 1u << 3,
  kFreezeRotationX = 1u << 4,
  kFreezeRotationY = 1u << 5,
  kFreezeRotationZ = 1u << 6,
  kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

// Interpolate / Extrapolate are kept for the game's settings; poses are written once per step.
enum class RigidbodyInterpolation { None = 0, Interpolate = 1, Extrapolate = 2 };

class Rigidbody : public Component {
 public:
  ~Rigidbody() override;

  Vector3 Position() const;
  void SetPosition(Vector3 position);
  Quaternion Rotation() const;
  void SetRotation(Quaternion rotation);
  Vector3 Velocity() const;
  void SetVelocity(Vector3 velocity);
  Vector3 AngularVelocity() const;  // rad/s, world axes
  void SetAngularVelocity(Vector3 velocity);
  void MovePosition(Vector3 position);
  void MoveRotation(Quaternion rotation);
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  // Velocity of the body at a world point, rotation included.
  Vector3 GetPointVelocity(Vector3 worldPoint) const;

  float Mass() const { return _mass; }
  void SetMass(float mass);  // kg, at least 1e-7
  float Drag() const { return _drag; }
  void SetDrag(float drag);  // 1/s, 0 or more
  float AngularDrag() const { return _angularDrag; }
  void SetAngularDrag(float drag);
  bool UseGravity() const { return _useGravity; }
  void SetUseGravity(bool useGravity);
  bool IsKinematic() const { return _isKinematic; }
  void SetIsKinematic(bool isKinematic);
  unsigned Constraints() const { return _constraints; }
  void SetConstraints(unsigned constraints);
  RigidbodyInterpolation Interpolation() const { return _interpolation; }
  void SetInterpolation(RigidbodyInterpolation mode) { _interpolation = mode; }

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

 protected:
  unsigned Callbacks() const override { return kNoCallbacks; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  void ApplySettings();
  Vector3 _storedVelocity{0, 0, 0};  // velocity while not in the world
  Vector3 _storedAngularVelocity{0, 0, 0};
  float _mass = 1.0f;
  float _drag = 0.0f;
  float _angularDrag = 0.05f;
  bool _useGravity = true;
  bool _isKinematic = false;
  unsigned _constraints = kFreezeNone;
  RigidbodyInterpolation _interpolation = RigidbodyInterpolation::None;
  // World state while registered.
  PhysicsObject* _object = nullptr;
  friend struct SlotList;
  int _registrySlot = -1;
  Vector3 _movePosition{0, 0, 0};
  Quaternion _moveRotation{1, 0, 0, 0};
  bool _hasMovePosition = false, _hasMoveRotation = false;
  Vector3 _velocityBeforeStep{0, 0, 0};
};

}  // namespace Engine
