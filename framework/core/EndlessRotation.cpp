/*
 * Applies a cached rotation to the object's local rotation on each Update. SetSpeed keeps the
 * Euler speed and its quaternion in step, so the angles need no conversion every frame.
 */
#include "framework/core/EndlessRotation.h"

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"

namespace ORBEX {

// The property goes through SetSpeed, because writing the field alone would leave the quaternion
// stale.
const bool EndlessRotation::registered = Engine::TypeBuilder<EndlessRotation>("EndlessRotation")
                                             .Base<Engine::Behaviour>()
                                             .Property<Engine::Vector3>(
                                                 "current_speed", [](const EndlessRotation& r) { return r.speed(); },
                                                 [](EndlessRotation& r, Engine::Vector3 v) { r.SetSpeed(v); })
                                             .Done();

EndlessRotation::EndlessRotation() { SetSpeed(current_speed); }

void EndlessRotation::SetSpeed(Engine::Vector3 value) {
  current_speed = value;
  rotate_per_frame = Engine::Rotation::Euler(value);
}

void EndlessRotation::Update() {
  Engine::Transform* t = GetTransform();
  // Multiplying on the right turns about the object's own axes.
  t->SetLocalRotation(t->LocalRotation() * rotate_per_frame);
}

}  // namespace ORBEX
