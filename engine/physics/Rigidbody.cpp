/*
 * Keeps a body's settings, velocities and move targets, and passes them to its Bullet body while
 * the physics world has one for it. _object decides the path: when it is null, getters fall back
 * to the transform or the stored velocities and forces are dropped; otherwise calls reach the
 * btRigidBody directly. Enabling adds the body to the world, and disabling or destroying it takes
 * it out. Most setters store their value and let ApplySettings push it, while a change of the
 * kinematic flag goes through RefreshBody.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

using namespace BulletConvert;

namespace {
// One NaN or infinity handed to the solver would spread through its sums, so vector setters test
// their input here first.
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

Rigidbody::~Rigidbody() {
  // A slot below 0 means the body is not registered. Find() may give null, in which case there is
  // nothing to leave.
  if (_registrySlot >= 0)
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->RemoveBody(this);
}

void Rigidbody::OnEnable() { PhysicsWorld::Current().AddBody(this); }

void Rigidbody::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->RemoveBody(this);
}

// Without a world object the new value just stays in its field. A sleeping body is woken so that
// the change takes effect.
void Rigidbody::ApplySettings() {
  if (!_object) return;
  if (PhysicsWorld* world = PhysicsWorld::Find()) {
    world->ApplyBodySettings(*this);
    _object->Rigid()->activate(true);
  }
}

Vector3 Rigidbody::Position() const {
  return _object ? FromBt(_object->Rigid()->getWorldTransform().getOrigin()) : GetTransform()->Position();
}

Quaternion Rigidbody::Rotation() const {
  return _object ? FromBt(_object->Rigid()->getWorldTransform().getRotation()) : GetTransform()->Rotation();
}

// A teleport: the transform, the Bullet pose, the interpolation pose and the kinematic target are
// all set to the same place. Bullet derives a kinematic body's velocity from the gap between its
// poses, so leaving one behind would turn the jump into a speed.
void Rigidbody::SetPosition(Vector3 position) {
  if (!Finite(position)) {
    Log::Error("Rigidbody position must be finite");
    return;
  }
  GetTransform()->SetPosition(position);
  // A move asked for earlier would otherwise pull the body away from its new place.
  _hasMovePosition = false;
  if (!_object) return;
  btRigidBody* rb = _object->Rigid();
  btTransform pose = rb->getWorldTransform();
  pose.setOrigin(ToBt(position));
  rb->setWorldTransform(pose);
  rb->setInterpolationWorldTransform(pose);
  _object->kinematicTarget->target = pose;
  // Read after the transform was set above, so it is the version of the new pose.
  _object->poseVersion = GetTransform()->WorldVersion();
  rb->activate(true);
}

void Rigidbody::SetRotation(Quaternion rotation) {
  // Callers may pass a quaternion that is not of unit length; a rotation pose needs one that is.
  rotation = glm::normalize(rotation);
  GetTransform()->SetRotation(rotation);
  _hasMoveRotation = false;
  if (!_object) return;
  btRigidBody* rb = _object->Rigid();
  btTransform pose = rb->getWorldTransform();
  pose.setRotation(ToBt(rotation));
  rb->setWorldTransform(pose);
  rb->setInterpolationWorldTransform(pose);
  _object->kinematicTarget->target = pose;
  _object->poseVersion = GetTransform()->WorldVersion();
  rb->activate(true);
}

Vector3 Rigidbody::Velocity() const {
  return _object ? FromBt(_object->Rigid()->getLinearVelocity()) : _storedVelocity;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
  if (!Finite(velocity)) {
    Log::Error("Rigidbody velocity must be finite");
    return;
  }
  if (!_object) {
    _storedVelocity = velocity;
    return;
  }
  // The linear factor scales each axis, so an axis with factor 0 gets no velocity.
  _object->Rigid()->setLinearVelocity(ToBt(velocity) * _object->Rigid()->getLinearFactor());
  _object->Rigid()->activate(true);
}

Vector3 Rigidbody::AngularVelocity() const {
  return _object ? FromBt(_object->Rigid()->getAngularVelocity()) : _storedAngularVelocity;
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
  if (!Finite(velocity)) {
    Log::Error("Rigidbody angular velocity must be finite");
    return;
  }
  if (!_object) {
    _storedAngularVelocity = velocity;
    return;
  }
  _object->Rigid()->setAngularVelocity(ToBt(velocity) * _object->Rigid()->getAngularFactor());
  _object->Rigid()->activate(true);
}

// Just records the target; nothing moves here. A second call before the target is used replaces
// the first, and SetPosition cancels it.
void Rigidbody::MovePosition(Vector3 position) {
  if (!Finite(position)) {
    Log::Error("Rigidbody move target must be finite");
    return;
  }
  _movePosition = position;
  _hasMovePosition = true;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
  _moveRotation = glm::normalize(rotation);
  _hasMoveRotation = true;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  if (!Finite(force)) {
    Log::Error("Rigidbody force must be finite");
    return;
  }
  // Tested after the finite check, so a bad value is reported even when the force would be
  // dropped.
  if (!_object || _isKinematic) return;
  btRigidBody* rb = _object->Rigid();
  btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force: rb->applyCentralForce(f); break;
    // Bullet divides a force by the mass, so multiplying first cancels it: 10 m/s² on 2 kg is
    // applied as 20 N.
    case ForceMode::Acceleration: rb->applyCentralForce(f * _mass); break;
    case ForceMode::Impulse: rb->applyCentralImpulse(f); break;
    // Writes the velocity directly, so the linear factor must be applied here; Bullet's force and
    // impulse calls apply it themselves.
    case ForceMode::VelocityChange: rb->setLinearVelocity(rb->getLinearVelocity() + f * rb->getLinearFactor()); break;
  }
  rb->activate(true);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  if (!Finite(torque)) {
    Log::Error("Rigidbody torque must be finite");
    return;
  }
  if (!_object || _isKinematic) return;
  btRigidBody* rb = _object->Rigid();
  btVector3 t = ToBt(torque);
  switch (mode) {
    case ForceMode::Force: rb->applyTorque(t); break;
    // Inverting the inverse tensor gives the world inertia, which turns an angular acceleration
    // into a torque.
    case ForceMode::Acceleration: rb->applyTorque(rb->getInvInertiaTensorWorld().inverse() * t); break;
    case ForceMode::Impulse: rb->applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange:
      rb->setAngularVelocity(rb->getAngularVelocity() + t * rb->getAngularFactor());
      break;
  }
  rb->activate(true);
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
  // Adds the spin's share, ω × r. At 2 rad/s about Z, a point 1 m along X from the centre gains 2
  // m/s along Y.
  return Velocity() + glm::cross(AngularVelocity(), worldPoint - Position());
}

void Rigidbody::SetMass(float mass) {
  if (!std::isfinite(mass)) {
    Log::Error("Rigidbody mass must be finite");
    return;
  }
  // Bullet treats mass 0 as static, so zero and negative values become 1e-7.
  _mass = std::max(mass, 1e-7f);
  ApplySettings();
}

void Rigidbody::SetDrag(float drag) {
  // NaN and infinity become 0 without an error, unlike in SetMass.
  _drag = std::isfinite(drag) ? std::max(drag, 0.0f) : 0.0f;
  ApplySettings();
}

void Rigidbody::SetAngularDrag(float drag) {
  _angularDrag = std::isfinite(drag) ? std::max(drag, 0.0f) : 0.0f;
  ApplySettings();
}

void Rigidbody::SetUseGravity(bool useGravity) {
  _useGravity = useGravity;
  ApplySettings();
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
  if (_isKinematic == isKinematic) return;
  _isKinematic = isKinematic;
  if (_object)
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->RefreshBody(this);
}

void Rigidbody::SetConstraints(unsigned constraints) {
  // Drops bits outside the six freeze flags.
  _constraints = constraints & kFreezeAll;
  ApplySettings();
}

bool Rigidbody::IsSleeping() const { return _object && _object->Rigid()->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::Sleep() {
  if (!_object || _isKinematic) return;
  btRigidBody* rb = _object->Rigid();
  // The velocities are cleared so the body does not resume its old motion on waking.
  rb->setLinearVelocity(btVector3(0, 0, 0));
  rb->setAngularVelocity(btVector3(0, 0, 0));
  rb->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (_object) _object->Rigid()->activate(true);
}

}  // namespace Engine
