#pragma once
// PhysicsWorld: the 3D world of a runtime, on Bullet. Got through PhysicsWorld::Current();
// it installs the Physics frame stage, where each fixed step
//   1. pushes moved transforms, body settings and kinematic targets into Bullet (only the
//      objects under a transform that changed since the last sync are looked at),
//   2. runs one Bullet step of the fixed delta,
//   3. writes the poses of moving bodies back to their transforms,
//   4. sends collision and trigger enter / stay / exit to the listeners (ICollisionListener).
// Routines waiting for the fixed step resume after all of it.
//
// Ownership: the world owns every Bullet object and shape; components point at their
// PhysicsObject while they are registered, and the world clears those pointers when it goes.
// Components register in OnEnable and leave in OnDisable, so nothing here outlives them.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/TransformFollowers.h"

namespace Engine {

class Collider;
struct ContactListener;
class Rigidbody;
class CharacterController;

enum class Mobility { Static = 0, Kinematic = 1, Dynamic = 2 };

// Pose source for a kinematic body: Bullet reads the target each step and derives the
// velocity that takes the body there.
class KinematicTarget final : public btMotionState {
 public:
  btTransform target = btTransform::getIdentity();
  void getWorldTransform(btTransform& transform) const override { transform = target; }
  void setWorldTransform(const btTransform&) override {}
};

// One Bullet collision object and the colliders it stands for.
struct PhysicsObject {
  std::unique_ptr<btCollisionObject> object;      // a btRigidBody when isBody
  std::unique_ptr<btCompoundShape> compound;      // set when the object has several or offset shapes
  std::unique_ptr<btCollisionShape> placeholder;  // a body with no solid collider
  std::unique_ptr<KinematicTarget> kinematicTarget;
  std::vector<Collider*> colliders;  // the compound's children in order, else the one collider
  Rigidbody* body = nullptr;         // the body it is or is attached to
  Transform* follows = nullptr;      // whose pose it takes
  GameObject* owner = nullptr;       // whose layer it has
  bool isBody = false;
  bool isTrigger = false;
  bool isController = false;
  Mobility mobility = Mobility::Static;
  int layer = 0;
  unsigned poseVersion = 0;
  int slot = -1;  // place in the world's object list

  btRigidBody* Rigid() const { return isBody ? static_cast<btRigidBody*>(object.get()) : nullptr; }
  Collider* ColliderAt(int childIndex) const;
};

class PhysicsWorld final : public RuntimeSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  static PhysicsWorld& Current();
  static PhysicsWorld* Find();  // null when the runtime has none (or none is running)

  PhysicsSettings& Settings() { return _settings; }
  Vector3 Gravity() const;
  void SetGravity(Vector3 gravity);
  // One simulation step of dt seconds with its callbacks; the Physics stage calls it.
  void Simulate(float dt);
  void SyncTransforms();
  std::uint64_t StepCount() const { return _stepCount; }

  // --- queries (see Physics.h) ---
  bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, unsigned layerMask,
               QueryTriggerInteraction triggers, RaycastHit& hit);
  std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, unsigned layerMask,
                                     QueryTriggerInteraction triggers);
  std::vector<RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                        unsigned layerMask, QueryTriggerInteraction triggers, bool nearestOnly,
                                        const btCollisionObject* ignore = nullptr);
  std::vector<Collider*> Overlap(const btConvexShape& shape, const btTransform& pose, unsigned layerMask,
                                 QueryTriggerInteraction triggers);
  // Sweeps a controller's capsule; the nearest solid hit that collides with its layer.
  bool SweepController(const CharacterController& controller, const btConvexShape& shape, Vector3 from, Vector3 to,
                       RaycastHit& hit);

  // --- registration by the components ---
  void AddCollider(Collider* collider);
  void RemoveCollider(Collider* collider);
  void RefreshCollider(Collider* collider);
  void AddBody(Rigidbody* body);
  void RemoveBody(Rigidbody* body);
  void RefreshBody(Rigidbody* body);  // kinematic flag changed
  void ApplyBodySettings(Rigidbody& body);

  // Whether the broadphase pairs two objects, from their proxies' group words.
  bool ShouldPair(int groupA, int groupB) const;
  static int PairingGroup(const PhysicsObject& object);
  bool HitsTriggers(QueryTriggerInteraction triggers) const;
  static Mobility MobilityOf(const Collider& collider);

 private:
  struct PairKey {
    const Collider* a;
    const Collider* b;
    bool operator==(const PairKey&) const = default;
  };
  struct PairKeyHash {
    std::size_t operator()(const PairKey& k) const {
      return std::hash<const void*>()(k.a) * 31u ^ std::hash<const void*>()(k.b);
    }
  };
  struct PairState {
    std::uint64_t seenStep = 0;
    bool trigger = false;
  };
  struct PendingEvent {
    enum Kind { Enter, Stay, Exit } kind;
    bool trigger;
    Ref<Collider> a, b;
    std::vector<ContactPoint> contactsForA;  // normals as A should read them
  };

  // The touching collider pairs of one manifold sweep, kept between steps to reuse memory.
  struct ContactGroup {
    Collider* a;
    Collider* b;
    bool trigger;
    std::vector<ContactPoint> contacts;  // as a reads them
  };

  PhysicsObject& NewObject();
  void InsertObject(PhysicsObject& object);
  void RemoveObject(PhysicsObject& object);
  void Place(Collider* collider);
  void Unplace(Collider* collider);
  void RebuildBodyShape(PhysicsObject& object);
  bool EnsureShape(Collider& collider);
  btTransform ColliderPose(const Collider& collider) const;
  void Follow(PhysicsObject& object, Transform* transform);
  void Unfollow(PhysicsObject& object);
  void SyncLayer(PhysicsObject& object);
  bool SyncObject(PhysicsObject& object);  // true when the pose was pushed
  void WriteBackBodies();
  void CollectContacts();
  void DeliverEvents();
  void ForgetPairsOf(const Collider* collider);
  static bool HasListeners(Collider& collider);
  static const std::vector<ContactListener>& ListenersOf(Collider& collider);
  void SetDampingFor(Rigidbody& body);
  Rigidbody* FindBodyFor(const Collider& collider) const;
  bool AcceptsForQuery(const Collider* collider, unsigned layerMask, bool hitTriggers) const;
  RaycastHit MakeHit(Collider* collider, Vector3 point, Vector3 normal, float distance) const;

  PhysicsSettings _settings;
  std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
  std::unique_ptr<btCollisionDispatcher> _dispatcher;
  std::unique_ptr<btBroadphaseInterface> _broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
  std::unique_ptr<btOverlapFilterCallback> _filter;
  std::unique_ptr<btDiscreteDynamicsWorld> _world;

  std::vector<std::unique_ptr<PhysicsObject>> _objects;
  std::vector<Collider*> _colliders;
  std::vector<Rigidbody*> _bodies;
  TransformFollowers<PhysicsObject*> _followers;
  std::vector<PhysicsObject*> _awaitingInsert;  // static objects the next sync puts in the broadphase
  unsigned _layerChangesSeen = 0;
  std::unordered_map<PairKey, PairState, PairKeyHash> _pairs;
  std::vector<PendingEvent> _events;
  std::vector<ContactGroup> _groups;
  std::uint64_t _stepCount = 0;
  float _dampingDelta = 0;  // the step the bodies' damping was computed for
  int _stageHandler = 0;
  bool _stepping = false;
};

}  // namespace Engine
