#pragma once
// Collider: the shape of an object for contacts, triggers and queries. The derived types give
// the shape (BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, CharacterController).
//
// A collider belongs to the nearest active Rigidbody on its object or its ancestors (its
// attached body) and moves with it; without one it is static, and moving its transform
// moves it in the world at the next step or query. Sizes follow the transform's scale.
// An enabled collider on an active object is in the world; disabling or destroying it
// takes it out at once, and its contacts end without exit calls.
#include <memory>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicMaterial.h"

class btCollisionShape;

namespace Engine {

class ICollisionListener;

class GameObject;
class Rigidbody;
class PhysicsWorld;
struct PhysicsObject;

// A component that receives a collider's contacts, as the physics world keeps it.
struct ContactListener {
  Ref<Component> component;
  ICollisionListener* listener;
};

class Collider : public Behaviour {
 public:
  ~Collider() override;

  Vector3 Center() const { return _center; }  // local offset of the shape, scaled with the transform
  void SetCenter(Vector3 center);
  bool IsTrigger() const { return _isTrigger; }
  void SetIsTrigger(bool isTrigger);
  const PhysicMaterial& Material() const { return _material; }
  void SetMaterial(const PhysicMaterial& material);

  // The body this collider moves with, null when it is static or not in the world.
  Rigidbody* AttachedRigidbody() const { return _attachedBody; }
  // World bounds of the shape as it is in the world (empty at the transform when not in it).
  Bounds WorldBounds() const;
  // The point of the shape nearest to the given world point; the point itself when inside.
  Vector3 ClosestPoint(Vector3 position) const;

  // World pose of the shape: the transform's pose moved by the scaled centre.
  Vector3 WorldCenter() const;
  Quaternion WorldRotation() const;

 protected:
  Collider();
  unsigned Callbacks() const override { return kNoCallbacks; }
  void OnEnable() override;
  void OnDisable() override;

  // The Bullet shape for this collider at the given world scale; null when it cannot be made
  // (the reason is logged). The world owns the result while the collider is in it.
  virtual std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const = 0;
  // Nearest point of the shape to a point in the shape's frame (centre at the origin, scale applied).
  virtual Vector3 ClosestPointInShape(Vector3 point, Vector3 scale) const = 0;
  bool IsInWorld() const { return _object != nullptr; }
  // Shape parameters changed: rebuilds the shape in the world.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  friend class Rigidbody;
  Vector3 _center{0, 0, 0};
  bool _isTrigger = false;
  PhysicMaterial _material;
  // Owned by the world while registered.
  Rigidbody* _attachedBody = nullptr;
  PhysicsObject* _object = nullptr;
  int _childIndex = -1;  // place in its object's compound, -1 when the shape is the object's own
  friend struct SlotList;
  int _registrySlot = -1;  // place in the world's collider list
  std::unique_ptr<btCollisionShape> _shape;
  Vector3 _shapeScale{1, 1, 1};
  // The components that receive this collider's contacts, and the component lists they were
  // worked out from (count and newest instance id per object): every contact of every step
  // asks, and looking through the objects' components each time costs more than the step.
  struct ListenerKey {
    std::size_t ownCount = 0, bodyCount = 0;
    int ownNewest = 0, bodyNewest = 0;
    const GameObject* bodyObject = nullptr;
    bool operator==(const ListenerKey&) const = default;
  };
  ListenerKey _listenerKey;
  bool _listenerKeyValid = false;
  std::vector<ContactListener> _listeners;
};

}  // namespace Engine
