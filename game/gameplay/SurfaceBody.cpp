/*
 * Finds the physics body behind a contact and filters it by layer and ownership; the lookups may
 * return null, and their result can go straight to IsValid, which tests the pointer before using
 * it.
 */
#include "game/gameplay/SurfaceBody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/Character.h"
#include "game/gameplay/LocalCharacter.h"

Engine::Rigidbody* SurfaceBody::OfContact(const Engine::Collision& collision) {
  if (collision.rigidbody) return collision.rigidbody;
  return collision.collider ? collision.collider->GetComponentInParent<Engine::Rigidbody>() : nullptr;
}

Engine::Rigidbody* SurfaceBody::OfCollider(const Engine::Collider* collider) {
  if (!collider) return nullptr;
  if (Engine::Rigidbody* attached = collider->AttachedRigidbody()) return attached;
  return collider->GetComponentInParent<Engine::Rigidbody>();
}

bool SurfaceBody::IsValid(const Engine::Rigidbody* body, unsigned layerMask) {
  return body && Engine::LayerMask::Contains(layerMask, body->GetGameObject()->Layer()) && !IsRemoteCharacter(body);
}

// Uses the body unchecked, so a direct caller must pass a non-null one. A body with no Character
// on its object or parents is not remote.
bool SurfaceBody::IsRemoteCharacter(const Engine::Rigidbody* body) {
  const Engine::GameObject* object = body->GetGameObject();
  return object->GetComponentInParent<Game::Scripts::Level::Character>() &&
         !Game::Scripts::Level::LocalCharacter::Of(object);
}
