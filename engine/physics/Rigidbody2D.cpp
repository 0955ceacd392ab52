/*
 * Connects a 2D body component to its Box2D body, which exists while _body is set. Setters keep
 * the value in a field and also pass it on when there is a body; getters prefer the live body.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2DWorld.h"

namespace Engine {

Rigidbody2D::~Rigidbody2D() {
  if (_registrySlot >= 0)
    if (Physics2DWorld* world = Physics2DWorld::Find()) world->RemoveBody(this);
}

void Rigidbody2D::OnEnable() { Physics2DWorld::Current().AddBody(this); }

void Rigidbody2D::OnDisable() {
  if (Physics2DWorld* world = Physics2DWorld::Find()) world->RemoveBody(this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (_bodyType == type) return;
  _bodyType = type;
  // Without a body the new type just waits in the field.
  if (_body)
    if (Physics2DWorld* world = Physics2DWorld::Find()) world->RefreshBody(this);
}

Vector2 Rigidbody2D::Velocity() const {
  if (!_body) return _storedVelocity;
  b2Vec2 v = _body->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
  if (!std::isfinite(velocity.x) || !std::isfinite(velocity.y)) {
    Log::Error("Rigidbody2D velocity must be finite");
    return;
  }
  // Stored even while a body exists. Velocity() then reads the body, so the stored value can lag
  // behind the real motion.
  _storedVelocity = velocity;
  if (_body) _body->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}

void Rigidbody2D::SetGravityScale(float scale) {
  if (!std::isfinite(scale)) {
    Log::Error("Rigidbody2D gravity scale must be finite");
    return;
  }
  _gravityScale = scale;
  if (_body) _body->SetGravityScale(scale);
}

// The transform's z is dropped, as the body lives in the XY plane.
Vector2 Rigidbody2D::Position() const {
  if (!_body) {
    Vector3 p = GetTransform()->Position();
    return {p.x, p.y};
  }
  b2Vec2 p = _body->GetPosition();
  return {p.x, p.y};
}

}  // namespace Engine
