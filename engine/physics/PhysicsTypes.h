#pragma once
// The physics components as scene and template files name them, with their fields:
//   Rigidbody          mass, drag, angularDrag, useGravity, isKinematic, constraints, interpolation
//   BoxCollider        center, isTrigger, enabled, material fields, size
//   SphereCollider     ... radius;   CapsuleCollider ... radius, height, direction
//   MeshCollider       ... convex (the mesh is set by code)
//   CharacterController center, radius, height, slopeLimit, stepOffset, skinWidth, minMoveDistance
//   Rigidbody2D        bodyType, gravityScale;  BoxCollider2D offset, isTrigger, size;
//   CircleCollider2D   offset, isTrigger, radius
// Material fields: dynamicFriction, staticFriction, bounciness, frictionCombine, bounceCombine.
// The layer comes from the object. The types are registered when the module loads; calling
// this again does nothing.
namespace Engine {

bool RegisterPhysicsTypes();

}  // namespace Engine
