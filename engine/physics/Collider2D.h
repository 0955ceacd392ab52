#pragma once
// Collider2D: a 2D shape in the XY plane of its transform (rotation about Z). It belongs to
// the nearest active Rigidbody2D on its object or its ancestors, else it is static and follows
// its transform. Box2D reports overlaps only where at least one body is dynamic.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

class b2Fixture;
class b2Body;
struct b2FixtureDef;
class b2Shape;

namespace Engine {

class Rigidbody2D;
class Physics2DWorld;

class Collider2D : public Behaviour {
 public:
  ~Collider2D() override;

  Vector2 Offset() const { return _offset; }
  void SetOffset(Vector2 offset);
  bool IsTrigger() const { return _isTrigger; }
  void SetIsTrigger(bool isTrigger);
  Rigidbody2D* AttachedRigidbody() const { return _attachedBody; }

 protected:
  Collider2D() = default;
  unsigned Callbacks() const override { return kNoCallbacks; }
  void OnEnable() override;
  void OnDisable() override;
  // Adds this collider's shape to the body; center is the shape centre in the body's frame
  // (m) and angle its rotation there (rad), scale the transform's XY scale.
  virtual b2Fixture* CreateFixture(b2Body& body, b2FixtureDef& definition, Vector2 center, float angle,
                                   Vector2 scale) const = 0;
  void ShapeChanged();

 private:
  friend class Physics2DWorld;
  Vector2 _offset{0, 0};
  bool _isTrigger = false;
  Rigidbody2D* _attachedBody = nullptr;
  b2Fixture* _fixture = nullptr;
  b2Body* _ownBody = nullptr;  // the static body of a collider without a Rigidbody2D
  unsigned _poseVersion = 0;
  Vector2 _shapeScale{1, 1};  // the transform's XY scale the fixture was built for
  friend struct SlotList;
  int _registrySlot = -1;
};

}  // namespace Engine
