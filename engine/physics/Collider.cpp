/*
 * Ties a collider's life and settings to the physics world: enabling registers it, disabling or
 * destroying takes it out, and a changed centre or trigger flag goes through ShapeChanged.
 * _registrySlot tells whether it is registered; a negative value means it is not.
 */
#include "engine/physics/Collider.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

Collider::Collider() = default;

Collider::~Collider() {
  // A registered collider must not leave its pointer behind in the world.
  if (_registrySlot >= 0)
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->RemoveCollider(this);
}

void Collider::OnEnable() { PhysicsWorld::Current().AddCollider(this); }

void Collider::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->RemoveCollider(this);
}

void Collider::ShapeChanged() {
  if (_registrySlot < 0) {
    // Outside the world the outdated shape is just freed.
    _shape.reset();
    return;
  }
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->RefreshCollider(this);
}

void Collider::SetCenter(Vector3 center) {
  if (_center == center) return;
  _center = center;
  ShapeChanged();
}

void Collider::SetIsTrigger(bool isTrigger) {
  if (_isTrigger == isTrigger) return;
  _isTrigger = isTrigger;
  ShapeChanged();
}

void Collider::SetMaterial(const PhysicMaterial& material) {
  _material = material;
  if (!_object) return;
  btCollisionObject* object = _object->object.get();
  // A Bullet object has one friction and one restitution, so among colliders sharing it the first
  // one's material counts.
  if (_object->colliders.front() == this) {
    object->setFriction(material.Friction());
    object->setRestitution(material.bounciness);
  }
}

Vector3 Collider::WorldCenter() const {
  const Transform* t = GetTransform();
  // Scale, then rotate, then move: centre (1, 0, 0) at scale 2, turned 90 degrees about Z, is
  // offset by (0, 2, 0).
  return t->Position() + t->Rotation() * (_center * t->LossyScale());
}

Quaternion Collider::WorldRotation() const { return GetTransform()->Rotation(); }

Bounds Collider::WorldBounds() const {
  if (!_object || !_shape) return Bounds{GetTransform()->Position(), Vector3(0, 0, 0)};
  btVector3 min, max;
  _shape->getAabb(BulletConvert::Pose(WorldCenter(), WorldRotation()), min, max);
  return Bounds::FromMinMax(BulletConvert::FromBt(min), BulletConvert::FromBt(max));
}

Vector3 Collider::ClosestPoint(Vector3 position) const {
  Quaternion rotation = WorldRotation();
  Vector3 center = WorldCenter();
  // Only rotation and position are undone here; the scale is handed on separately.
  Vector3 local = glm::inverse(rotation) * (position - center);
  return center + rotation * ClosestPointInShape(local, GetTransform()->LossyScale());
}

}  // namespace Engine
