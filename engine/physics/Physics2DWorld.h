#pragma once
// Physics2DWorld: the 2D world of a runtime, on Box2D. It steps in the Physics stage after the
// 3D world: pushes moved transforms into Box2D (only the bodies and static colliders under a
// transform that changed since the last sync are looked at), steps, writes dynamic poses back
// and sends
// trigger enter / stay / exit to ITriggerListener2D components. Layers and the collision
// matrix are those of the physics settings file; Box2D reads them live when a pair starts. The world owns every Box2D object; the
// components point at theirs while registered.
#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/TransformFollowers.h"

namespace Engine {

class Collider2D;
class Rigidbody2D;

class Physics2DWorld final : public RuntimeSystem {
 public:
  Physics2DWorld();
  ~Physics2DWorld() override;

  static Physics2DWorld& Current();
  static Physics2DWorld* Find();

  Vector2 Gravity() const;
  void SetGravity(Vector2 gravity);
  void Simulate(float dt);
  void SyncTransforms();
  // The registered colliders whose shapes hold point, in no particular order.
  std::vector<Collider2D*> OverlapPointAll(Vector2 point);

  void AddCollider(Collider2D* collider);
  void RemoveCollider(Collider2D* collider);
  void RefreshCollider(Collider2D* collider);
  void AddBody(Rigidbody2D* body);
  void RemoveBody(Rigidbody2D* body);
  void RefreshBody(Rigidbody2D* body);
  bool LayersCollide(int a, int b) const { return _settings.LayersCollide(a, b); }
  // Takes effect for pairs that start touching afterwards.
  void IgnoreLayerCollision(int a, int b, bool ignore = true) { _settings.IgnoreLayerCollision(a, b, ignore); }

 private:
  struct PairKey {
    const Collider2D* a;
    const Collider2D* b;
    bool operator==(const PairKey&) const = default;
  };
  struct PairKeyHash {
    std::size_t operator()(const PairKey& k) const {
      return std::hash<const void*>()(k.a) * 31u ^ std::hash<const void*>()(k.b);
    }
  };
  enum class EventKind { Enter, Stay, Exit };
  struct PendingEvent {
    EventKind kind;
    Ref<Collider2D> a, b;
  };

  void Place(Collider2D* collider);
  void Unplace(Collider2D* collider);
  Rigidbody2D* FindBodyFor(const Collider2D& collider) const;
  // What follows a transform's pose: a body, or a collider with its own static body.
  struct Follower {
    Rigidbody2D* body = nullptr;
    Collider2D* collider = nullptr;
    bool operator==(const Follower&) const = default;
  };
  void SyncBody(Rigidbody2D& body);
  // Pushes a moved collider's pose; one whose scale changed goes to rescaled instead, for its
  // shape to be rebuilt.
  void SyncCollider(Collider2D& collider, std::vector<Collider2D*>& rescaled);
  void ForgetPairsOf(const Collider2D* collider);
  void Deliver(const std::vector<PendingEvent>& events);

  PhysicsSettings _settings;
  std::unique_ptr<b2ContactFilter> _filter;
  std::unique_ptr<b2World> _world;
  std::vector<Collider2D*> _colliders;
  std::vector<Rigidbody2D*> _bodies;
  TransformFollowers<Follower> _followers;
  std::unordered_map<PairKey, std::uint64_t, PairKeyHash> _pairs;  // last step seen
  std::uint64_t _stepCount = 0;
  int _stageHandler = 0;
};

}  // namespace Engine
