/*
 * Registers a 2D collider with the 2D physics world while it is enabled, and has the world refresh
 * it when its offset or trigger flag changes.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/Physics2DWorld.h"

namespace Engine {

Collider2D::~Collider2D() {
  if (_registrySlot >= 0)
    if (Physics2DWorld* world = Physics2DWorld::Find()) world->RemoveCollider(this);
}

void Collider2D::OnEnable() { Physics2DWorld::Current().AddCollider(this); }

void Collider2D::OnDisable() {
  if (Physics2DWorld* world = Physics2DWorld::Find()) world->RemoveCollider(this);
}

void Collider2D::ShapeChanged() {
  // Not registered, so there is nothing to refresh; the new value just stays in its field.
  if (_registrySlot < 0) return;
  if (Physics2DWorld* world = Physics2DWorld::Find()) world->RefreshCollider(this);
}

void Collider2D::SetOffset(Vector2 offset) {
  if (_offset == offset) return;
  _offset = offset;
  ShapeChanged();
}

void Collider2D::SetIsTrigger(bool isTrigger) {
  if (_isTrigger == isTrigger) return;
  _isTrigger = isTrigger;
  ShapeChanged();
}

}  // namespace Engine
