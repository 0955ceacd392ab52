#pragma once
// Rigidbody2D: a Box2D body in the XY plane of its transform. Dynamic bodies fall and write
// their pose back after each step; kinematic ones move by their velocity; static ones stay.
// Moving the transform teleports the body at the next step.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

class b2Body;

namespace Engine {

class Physics2DWorld;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

class Rigidbody2D : public Component {
 public:
  ~Rigidbody2D() override;

  RigidbodyType2D BodyType() const { return _bodyType; }
  void SetBodyType(RigidbodyType2D type);
  Vector2 Velocity() const;
  void SetVelocity(Vector2 velocity);
  float GravityScale() const { return _gravityScale; }
  void SetGravityScale(float scale);
  Vector2 Position() const;

 protected:
  unsigned Callbacks() const override { return kNoCallbacks; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics2DWorld;
  RigidbodyType2D _bodyType = RigidbodyType2D::Dynamic;
  float _gravityScale = 1.0f;
  Vector2 _storedVelocity{0, 0};
  b2Body* _body = nullptr;
  unsigned _poseVersion = 0;
  friend struct SlotList;
  int _registrySlot = -1;
};

}  // namespace Engine
