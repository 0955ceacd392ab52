#pragma once
// SurfaceBody: how the special surfaces find the body a contact is about and whether they may
// act on it. A solid contact names its body, else the first body on the touched object or its
// parents; a trigger contact names the body the entering collider moves with, else the first
// one on its object or parents. A body counts when its layer is in the surface's mask and it is
// not a copy of another player's character: those move by the owner's updates alone, so a
// surface that pushed one here would only fight the network.
#include "engine/core/LayerMask.h"

namespace Engine {
class Collider;
class Rigidbody;
struct Collision;
}  // namespace Engine

class SurfaceBody {
 public:
  static Engine::Rigidbody* OfContact(const Engine::Collision& collision);
  static Engine::Rigidbody* OfCollider(const Engine::Collider* collider);
  static bool IsValid(const Engine::Rigidbody* body, unsigned layerMask);
  // Whether the body belongs to a character this device does not run (another player's copy).
  static bool IsRemoteCharacter(const Engine::Rigidbody* body);
};
