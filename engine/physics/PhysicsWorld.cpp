/*
 * Runs the 3D simulation on top of a Bullet world and answers ray, sweep and overlap queries
 * against it. Registered colliders and bodies are turned into PhysicsObjects, which own the Bullet
 * objects and are reached again from Bullet through the user pointer. A step first pulls moved
 * transforms into Bullet, then simulates, writes body poses back, compares the touching pairs with
 * those of the step before, and at the end calls the listeners. The pair table and the pose
 * versions carry state from one step to the next, so code that replaces an object has to keep both
 * in order.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/SlotList.h"

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ICollisionListener.h"
#include "engine/physics/PhysicsConstants.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

using namespace BulletConvert;

namespace {

constexpr float kMaxQueryDistance = 1e6f;  // m: "infinite" casts stop here
constexpr float kTouchSlop = 0.01f;        // m: solid contact points closer than this touch
constexpr float kSleepLinear = 0.05f;      // m/s: slower bodies may fall asleep
constexpr float kSleepAngular = 0.05f;     // rad/s

PhysicsObject* OwnerOf(const btCollisionObject* object) {
  return object ? static_cast<PhysicsObject*>(object->getUserPointer()) : nullptr;
}

// A body made of several shapes answers with the material of its first collider, whichever shape
// was touched. An object without colliders has no material, and the callers then fall back on the
// numbers stored in Bullet.
const PhysicMaterial* MaterialOf(const btCollisionObject* object) {
  PhysicsObject* owner = OwnerOf(object);
  return owner && !owner->colliders.empty() ? &owner->colliders.front()->Material() : nullptr;
}

// Bullet hands its callbacks whole objects, so the materials are looked up through the owners. The
// two combine modes go along with the values because the sides may ask for different ones, and
// PhysicMaterial::Combine settles which applies.
btScalar CombinedFriction(const btCollisionObject* a, const btCollisionObject* b) {
  const PhysicMaterial* ma = MaterialOf(a);
  const PhysicMaterial* mb = MaterialOf(b);
  if (!ma || !mb) return a->getFriction() * b->getFriction();
  return PhysicMaterial::Combine(ma->Friction(), ma->frictionCombine, mb->Friction(), mb->frictionCombine);
}

btScalar CombinedRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  const PhysicMaterial* ma = MaterialOf(a);
  const PhysicMaterial* mb = MaterialOf(b);
  if (!ma || !mb) return a->getRestitution() * b->getRestitution();
  return PhysicMaterial::Combine(ma->bounciness, ma->bounceCombine, mb->bounciness, mb->bounceCombine);
}

// Pairs objects by the world's rules (layers, mobility) instead of Bullet's filter groups.
// The rules read only the proxies' group words (see PairingGroup), so the broadphase never
// has to reach into the objects behind them.
class OverlapFilter final : public btOverlapFilterCallback {
 public:
  // The filter keeps a reference, so the world has to outlive it; PhysicsWorld owns it and passes
  // itself in.
  explicit OverlapFilter(const PhysicsWorld& world) : _world(world) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    return _world.ShouldPair(p0->m_collisionFilterGroup, p1->m_collisionFilterGroup);
  }

 private:
  const PhysicsWorld& _world;
};

// The collider behind a Bullet hit: the compound child for bodies with several shapes.
int ChildIndexOf(const PhysicsObject& owner, const btCollisionWorld::LocalShapeInfo* info) {
  // An object without a compound gives -1, which ColliderAt disregards for such objects because it
  // returns their first collider.
  if (!owner.compound || !info) return -1;
  return info->m_shapePart >= 0 ? info->m_shapePart : info->m_triangleIndex;
}

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Validates a cast and gives its unit direction and length.
bool PrepareCast(Vector3 origin, Vector3 direction, float maxDistance, Vector3& unit, float& length) {
  // NaN needs its own test, since a comparison with NaN is false and would let it through. An
  // infinite maxDistance is accepted and cut to kMaxQueryDistance below.
  if (!Finite(origin) || !Finite(direction) || std::isnan(maxDistance) || maxDistance <= 0) return false;
  float magnitude = glm::length(direction);
  if (magnitude < PhysicsConstants::kQueryEpsilon) return false;
  // The length of the direction has no influence on the reach: direction (0, 0, -4) with
  // maxDistance 10 gives unit (0, 0, -1) and length 10.
  unit = direction / magnitude;
  length = std::min(maxDistance, kMaxQueryDistance);
  return true;
}

struct Candidate {
  Collider* collider;
  float fraction;
  Vector3 point;
  Vector3 normal;
};

// A collider can be hit several times in one cast, for example by different triangles of a mesh.
// Hits at 0.6 and then 0.4 leave the one at 0.4; on a tie the first stays.
void KeepNearestPerCollider(std::vector<Candidate>& list, const Candidate& c) {
  for (auto& existing : list)
    if (existing.collider == c.collider) {
      if (c.fraction < existing.fraction) existing = c;
      return;
    }
  list.push_back(c);
}

}  // namespace

// Without a compound the index is disregarded, as Bullet may pass -1 or a triangle number there.
// With a compound it has to match a position in colliders, and null is returned when it does not,
// so callers must check the result.
Collider* PhysicsObject::ColliderAt(int childIndex) const {
  if (colliders.empty()) return nullptr;
  if (!compound) return colliders.front();
  if (childIndex < 0 || childIndex >= static_cast<int>(colliders.size())) return nullptr;
  return colliders[static_cast<std::size_t>(childIndex)];
}

// --- lifetime ---

PhysicsWorld::PhysicsWorld() {
  // The settings come first because the gravity given to the new world below is read from them.
  if (_settings.LoadFile(Application::DataPath() + "/physics.json")) _settings.PublishLayerNames();
  _configuration = std::make_unique<btDefaultCollisionConfiguration>();
  _dispatcher = std::make_unique<btCollisionDispatcher>(_configuration.get());
  _broadphase = std::make_unique<btDbvtBroadphase>();
  _solver = std::make_unique<btSequentialImpulseConstraintSolver>();
  _world = std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                     _configuration.get());
  _world->setGravity(ToBt(_settings.Gravity()));
  // Static objects get their bounds refreshed when they move, not every step.
  _world->setForceUpdateAllAabbs(false);
  // The pair cache keeps a plain pointer to the filter, so _filter has to stay alive as long as
  // pairs can be made.
  _filter = std::make_unique<OverlapFilter>(*this);
  _world->getPairCache()->setOverlapFilterCallback(_filter.get());
  // These two callbacks are global in Bullet and shared by all worlds in the process. That works
  // because both functions hold no state and find their materials through the objects they are
  // given.
  gCalculateCombinedFrictionCallback = &CombinedFriction;
  gCalculateCombinedRestitutionCallback = &CombinedRestitution;
  // The handler captures this, which is why the destructor removes it before it takes anything
  // apart.
  _stageHandler = Runtime::Current().AddStageHandler(FrameOrder::kPhysics3D,
                                                     [this] { Simulate(Time::FixedDeltaTime()); });
}

// Colliders and rigidbodies are not owned here and may live on. Their links are cut and their
// slots set to -1, so a later RemoveCollider or RemoveBody returns at once instead of reaching
// into freed objects.
PhysicsWorld::~PhysicsWorld() {
  if (Runtime* runtime = Runtime::CurrentOrNull()) runtime->RemoveStageHandler(_stageHandler);
  for (Collider* collider : _colliders) {
    collider->_object = nullptr;
    collider->_attachedBody = nullptr;
    collider->_childIndex = -1;
    collider->_registrySlot = -1;
  }
  for (Rigidbody* body : _bodies) {
    body->_object = nullptr;
    body->_registrySlot = -1;
  }
  for (auto& object : _objects) {
    // A static object still waiting for its first sync has no broadphase handle and was not added
    // to the Bullet world, so there is nothing to remove.
    if (!object->object->getBroadphaseHandle()) continue;
    if (object->isBody) _world->removeRigidBody(object->Rigid());
    else _world->removeCollisionObject(object->object.get());
  }
  // The Bullet objects can be freed now that the world no longer lists them. The world itself goes
  // next, while the dispatcher, broadphase and solver it points to still exist.
  _objects.clear();
  _world.reset();
}

PhysicsWorld& PhysicsWorld::Current() { return Runtime::Current().GetSystem<PhysicsWorld>(); }

PhysicsWorld* PhysicsWorld::Find() {
  Runtime* runtime = Runtime::CurrentOrNull();
  return runtime ? runtime->FindSystem<PhysicsWorld>() : nullptr;
}

Vector3 PhysicsWorld::Gravity() const { return FromBt(_world->getGravity()); }

// Bullet passes a new world gravity on to active bodies but leaves sleeping ones with the old
// value. The loop therefore sets it on the bodies that use gravity and wakes them, so that a
// resting body reacts to the change. A gravity that is not finite is refused and the old one
// stays.
void PhysicsWorld::SetGravity(Vector3 gravity) {
  if (!Finite(gravity)) {
    Log::Error("Physics gravity must be finite");
    return;
  }
  _world->setGravity(ToBt(gravity));
  for (auto& object : _objects)
    if (object->isBody && object->body->UseGravity()) {
      object->Rigid()->setGravity(ToBt(gravity));
      object->Rigid()->activate(true);
    }
}

bool PhysicsWorld::HitsTriggers(QueryTriggerInteraction triggers) const {
  return triggers == QueryTriggerInteraction::Collide ||
         (triggers == QueryTriggerInteraction::UseGlobal && _settings.QueriesHitTriggers());
}

// The controller test comes first, so a CharacterController counts as kinematic without a look at
// bodies. For other colliders the attached body decides, so the answer changes when the body is
// switched between kinematic and dynamic.
Mobility PhysicsWorld::MobilityOf(const Collider& collider) {
  if (dynamic_cast<const CharacterController*>(&collider)) return Mobility::Kinematic;
  Rigidbody* body = collider.AttachedRigidbody();
  if (!body) return Mobility::Static;
  return body->IsKinematic() ? Mobility::Kinematic : Mobility::Dynamic;
}

namespace {
// The low bits describe the kind of object and the layer starts at bit 8. A dynamic body on layer
// 3 gives 4 | (3 << 8) = 772; a static trigger on layer 0 gives 1 | 8 = 9.
constexpr int kPairStatic = 1 << 0;
constexpr int kPairKinematic = 1 << 1;
constexpr int kPairDynamic = 1 << 2;
constexpr int kPairTrigger = 1 << 3;
constexpr int kPairEmpty = 1 << 4;
constexpr int kPairLayerShift = 8;
}  // namespace

// The result is stored in the broadphase proxy when the object is inserted. After a change of
// mobility, trigger state, layer or emptiness the object has to be removed and inserted again, as
// SyncLayer, RefreshBody and RebuildBodyShape do, or the old rules stay in force.
int PhysicsWorld::PairingGroup(const PhysicsObject& object) {
  int kind = object.mobility == Mobility::Static      ? kPairStatic
             : object.mobility == Mobility::Kinematic ? kPairKinematic
                                                      : kPairDynamic;
  if (object.isTrigger) kind |= kPairTrigger;
  if (object.colliders.empty()) kind |= kPairEmpty;
  return kind | (object.layer << kPairLayerShift);
}

// The tests run from cheap bit checks to the layer table. Static 1 with dynamic 4 passes to the
// layers; static 1 with kinematic 2 is refused, as neither side is dynamic or a trigger. A static
// trigger, 9, against a static object, 1, is refused too, because both carry the static bit.
bool PhysicsWorld::ShouldPair(int groupA, int groupB) const {
  int both = groupA | groupB;
  if (both & kPairEmpty) return false;
  if ((groupA & groupB & kPairStatic) != 0) return false;
  if (!(both & kPairTrigger) && !(both & kPairDynamic)) return false;
  return _settings.LayersCollide((groupA >> kPairLayerShift) & 31, (groupB >> kPairLayerShift) & 31);
}

// --- objects ---

PhysicsObject& PhysicsWorld::NewObject() {
  auto object = std::make_unique<PhysicsObject>();
  object->slot = static_cast<int>(_objects.size());
  _objects.push_back(std::move(object));
  return *_objects.back();
}

// The mask lets everything through because OverlapFilter replaces Bullet's own group and mask
// test. The group word is computed at this moment, so mobility, layer, trigger flag and colliders
// must already be set.
void PhysicsWorld::InsertObject(PhysicsObject& object) {
  int group = PairingGroup(object);
  if (object.isBody) _world->addRigidBody(object.Rigid(), group, btBroadphaseProxy::AllFilter);
  else _world->addCollisionObject(object.object.get(), group, btBroadphaseProxy::AllFilter);
}

// The reference is dead after this call, because popping the list frees the object. It leaves the
// follower list first, which needs object.follows.
void PhysicsWorld::RemoveObject(PhysicsObject& object) {
  Unfollow(object);
  if (object.object->getBroadphaseHandle()) {
    if (object.isBody) _world->removeRigidBody(object.Rigid());
    else _world->removeCollisionObject(object.object.get());
  } else {
    // A static object that was not inserted yet may still be queued; left there, the next sync
    // would insert a freed object.
    std::erase(_awaitingInsert, &object);
  }
  // The last object fills the gap, which avoids shifting the rest. With slots 0 to 4 and slot 1
  // removed, object 4 moves to slot 1 and its slot field is changed to match.
  int slot = object.slot;
  if (slot != static_cast<int>(_objects.size()) - 1) {
    std::swap(_objects[static_cast<std::size_t>(slot)], _objects.back());
    _objects[static_cast<std::size_t>(slot)]->slot = slot;
  }
  _objects.pop_back();
}

btTransform PhysicsWorld::ColliderPose(const Collider& collider) const {
  return Pose(collider.WorldCenter(), collider.WorldRotation());
}

// The shape has the scale built in, so a different scale calls for a new one. False means
// BuildShape gave no shape; the collider then stays registered without a PhysicsObject. The margin
// is lowered to kCollisionMargin where it is larger and is not raised.
bool PhysicsWorld::EnsureShape(Collider& collider) {
  Vector3 scale = collider.GetTransform()->LossyScale();
  if (!collider._shape || scale != collider._shapeScale) {
    collider._shape = collider.BuildShape(scale);
    collider._shapeScale = scale;
    if (collider._shape)
      collider._shape->setMargin(std::min(collider._shape->getMargin(), PhysicsConstants::kCollisionMargin));
  }
  return collider._shape != nullptr;
}

// The search starts at the collider's own object and goes up, so the nearest body wins. A
// Rigidbody without a PhysicsObject is passed over, which lets AddBody and RemoveBody steer the
// result by setting _object. Controllers do not join a body.
Rigidbody* PhysicsWorld::FindBodyFor(const Collider& collider) const {
  if (dynamic_cast<const CharacterController*>(&collider)) return nullptr;
  for (const Transform* t = collider.GetTransform(); t; t = t->Parent()) {
    Rigidbody* body = t->GetGameObject()->GetComponent<Rigidbody>();
    if (body && body->_object) return body;
  }
  return nullptr;
}

// A solid collider under a body becomes part of that body's shape. A trigger, a controller or a
// collider without a body gets a collision object of its own. The links are reset first, so a
// collider whose shape cannot be built is left with no object.
void PhysicsWorld::Place(Collider* collider) {
  Rigidbody* body = FindBodyFor(*collider);
  collider->_attachedBody = body;
  collider->_object = nullptr;
  collider->_childIndex = -1;
  if (!EnsureShape(*collider)) return;
  bool controller = dynamic_cast<CharacterController*>(collider) != nullptr;
  // A trigger under a body stays separate because Bullet switches off contact response for a whole
  // object, not for one child shape. It still records the body below, so that contacts between the
  // two can be told apart and dropped.
  if (body && !collider->IsTrigger()) {
    PhysicsObject& owner = *body->_object;
    owner.colliders.push_back(collider);
    collider->_object = &owner;
    RebuildBodyShape(owner);
    return;
  }
  PhysicsObject& owner = NewObject();
  owner.colliders = {collider};
  owner.body = body;
  Follow(owner, collider->GetTransform());
  owner.owner = collider->GetGameObject();
  owner.isTrigger = collider->IsTrigger();
  owner.isController = controller;
  // This has to follow the assignment of _attachedBody above, since the mobility depends on the
  // attached body.
  owner.mobility = MobilityOf(*collider);
  owner.layer = collider->GetGameObject()->Layer();
  owner.poseVersion = owner.follows->WorldVersion();
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(collider->_shape.get());
  int flags = 0;
  if (owner.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  flags |= owner.mobility == Mobility::Static ? btCollisionObject::CF_STATIC_OBJECT
                                              : btCollisionObject::CF_KINEMATIC_OBJECT;
  object->setCollisionFlags(flags);
  // A static object never needs Bullet to refresh its bounds; SyncObject does it when it moves.
  object->setActivationState(owner.mobility == Mobility::Static ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
  object->setWorldTransform(ColliderPose(*collider));
  object->setInterpolationWorldTransform(object->getWorldTransform());
  object->setFriction(collider->Material().Friction());
  object->setRestitution(collider->Material().bounciness);
  object->setUserPointer(&owner);
  owner.object = std::move(object);
  collider->_object = &owner;
  // A static collider enters the broadphase at the next sync, where it already stands: a level
  // built in code adds it before placing it, and every one inserted at the origin first would
  // be tested against the whole pile still standing there.
  if (owner.mobility == Mobility::Static) _awaitingInsert.push_back(&owner);
  else InsertObject(owner);
}

// The pairs are dropped without an exit event, so listeners are not told when a collider is taken
// out while touching. A collider that got no shape has no owner and needs no more than its links
// cleared.
void PhysicsWorld::Unplace(Collider* collider) {
  ForgetPairsOf(collider);
  PhysicsObject* owner = collider->_object;
  collider->_object = nullptr;
  collider->_attachedBody = nullptr;
  collider->_childIndex = -1;
  if (!owner) return;
  if (owner->isBody) {
    // The collider has to leave the list before the rebuild, which would otherwise put it back
    // into the shape and number the children wrongly.
    std::erase(owner->colliders, collider);
    RebuildBodyShape(*owner);
  } else {
    RemoveObject(*owner);
  }
}

// Makes the Bullet shape anew from object.colliders and hands out the child indices that
// ColliderAt uses to get back from a hit to a collider. It also puts the body into the world, so
// AddBody relies on it for the first insertion.
void PhysicsWorld::RebuildBodyShape(PhysicsObject& object) {
  btRigidBody* rb = object.Rigid();
  Rigidbody& body = *object.body;
  // The body leaves the world before its shape changes, because Bullet's broadphase bounds and
  // cached contacts belong to the old shape.
  if (rb->getBroadphaseHandle()) _world->removeRigidBody(rb);
  object.compound.reset();
  btCollisionShape* shape = nullptr;
  Transform* bodyTransform = body.GetTransform();
  // A lone collider can lend its shape directly only if it sits exactly at the body's origin,
  // since the shape then takes the body's pose with no offset. A child object or a shifted centre
  // needs the compound.
  bool single = object.colliders.size() == 1 && object.colliders.front()->GetTransform() == bodyTransform &&
                object.colliders.front()->Center() == Vector3(0, 0, 0);
  if (object.colliders.empty()) {
    // A Bullet body needs some shape even when it has no colliders. The small sphere does not
    // touch anything, because PairingGroup marks such a body as empty and ShouldPair refuses it.
    if (!object.placeholder) object.placeholder = std::make_unique<btSphereShape>(PhysicsConstants::kEmptyBodyRadius);
    shape = object.placeholder.get();
  } else if (single) {
    shape = object.colliders.front()->_shape.get();
    object.colliders.front()->_childIndex = -1;
  } else {
    object.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(object.colliders.size()));
    // Children are stored relative to the body. A body at (0, 3, 0) and a collider at (0, 5, 0),
    // both unrotated, give a child at (0, 2, 0).
    btTransform inverseBody = Pose(bodyTransform->Position(), bodyTransform->Rotation()).inverse();
    for (std::size_t i = 0; i < object.colliders.size(); ++i) {
      Collider* c = object.colliders[i];
      object.compound->addChildShape(inverseBody * ColliderPose(*c), c->_shape.get());
      // The position in colliders and the index in the compound have to be equal; children are
      // therefore added in list order.
      c->_childIndex = static_cast<int>(i);
    }
    shape = object.compound.get();
  }
  rb->setCollisionShape(shape);
  if (!object.colliders.empty()) {
    rb->setFriction(object.colliders.front()->Material().Friction());
    rb->setRestitution(object.colliders.front()->Material().bounciness);
  }
  // The settings come after the new shape, from which the inertia is computed, and before the
  // insertion, where Bullet reads the flags to decide whether to apply world gravity.
  ApplyBodySettings(body);
  InsertObject(object);
  rb->activate(true);
}

// --- registration ---

void PhysicsWorld::AddCollider(Collider* collider) {
  if (SlotList::Add(_colliders, collider)) Place(collider);
}

void PhysicsWorld::RemoveCollider(Collider* collider) {
  if (collider->_registrySlot < 0) return;
  Unplace(collider);
  SlotList::Remove(_colliders, collider);
}

void PhysicsWorld::RefreshCollider(Collider* collider) {
  if (collider->_registrySlot < 0) return;
  // The same collider in a new shape: what touched it still does, so its pairs carry over and
  // the next step sees them as staying, not as entering again.
  std::vector<std::pair<PairKey, PairState>> kept;
  for (const auto& entry : _pairs)
    if (entry.first.a == collider || entry.first.b == collider) kept.push_back(entry);
  // Unplacing erases the pairs, which is why they were copied first and are put back last. The old
  // shape may be freed only after this, since the Bullet object points to it until then. If the
  // new shape no longer touches, the next step reports an exit for the kept pair.
  Unplace(collider);
  collider->_shape.reset();
  Place(collider);
  _pairs.insert(kept.begin(), kept.end());
}

// Builds the Bullet body with a placeholder shape, then lets it take over the colliders that
// belong to it. The body enters the world when its shape is rebuilt, either while a collider joins
// or in the last line.
void PhysicsWorld::AddBody(Rigidbody* body) {
  if (!SlotList::Add(_bodies, body)) return;

  PhysicsObject& object = NewObject();
  object.isBody = true;
  object.body = body;
  Follow(object, body->GetTransform());
  object.owner = body->GetGameObject();
  object.layer = body->GetGameObject()->Layer();
  object.mobility = body->IsKinematic() ? Mobility::Kinematic : Mobility::Dynamic;
  object.kinematicTarget = std::make_unique<KinematicTarget>();
  object.placeholder = std::make_unique<btSphereShape>(PhysicsConstants::kEmptyBodyRadius);
  btRigidBody::btRigidBodyConstructionInfo info(body->Mass(), nullptr, object.placeholder.get());
  auto rb = std::make_unique<btRigidBody>(info);
  btTransform pose = Pose(object.follows->Position(), object.follows->Rotation());
  rb->setWorldTransform(pose);
  rb->setInterpolationWorldTransform(pose);
  rb->setSleepingThresholds(kSleepLinear, kSleepAngular);
  rb->setUserPointer(&object);
  object.kinematicTarget->target = pose;
  object.object = std::move(rb);
  object.poseVersion = object.follows->WorldVersion();
  // FindBodyFor passes over a body without an object, so this link must exist before the search
  // for colliders below.
  body->_object = &object;
  // The velocities saved by RemoveBody come back here, so a body that is removed and added again
  // goes on moving.
  object.Rigid()->setLinearVelocity(ToBt(body->_storedVelocity));
  object.Rigid()->setAngularVelocity(ToBt(body->_storedAngularVelocity));

  // Colliders below this body that were static or belonged to a body further up move over.
  std::vector<Collider*> adopted;
  for (Collider* c : _colliders)
    if (c->_attachedBody != body && FindBodyFor(*c) == body) adopted.push_back(c);
  for (Collider* c : adopted) Unplace(c);
  for (Collider* c : adopted) Place(c);
  // No solid collider joined, for example because the body has nothing but a trigger, so nothing
  // has inserted it yet.
  if (!object.object->getBroadphaseHandle()) RebuildBodyShape(object);
}

// The velocities are read while the Bullet body still exists. The attached colliders are listed
// before the links that identify them are cleared, and they are placed again at the end, when they
// may join a body further up or stand alone.
void PhysicsWorld::RemoveBody(Rigidbody* body) {
  if (body->_registrySlot < 0) return;
  PhysicsObject* object = body->_object;
  body->_storedVelocity = FromBt(object->Rigid()->getLinearVelocity());
  body->_storedAngularVelocity = FromBt(object->Rigid()->getAngularVelocity());
  std::vector<Collider*> attached;
  for (Collider* c : _colliders)
    if (c->_attachedBody == body) attached.push_back(c);
  for (Collider* c : attached) {
    // A collider inside the body's shape is detached by hand, since Unplace would rebuild a shape
    // that is about to be thrown away. A trigger has its own object and goes through Unplace.
    if (c->_object == object) {
      ForgetPairsOf(c);
      c->_object = nullptr;
      c->_attachedBody = nullptr;
      c->_childIndex = -1;
    } else {
      Unplace(c);
    }
  }
  object->colliders.clear();
  RemoveObject(*object);
  // With the link gone, FindBodyFor no longer picks this body when the colliders are placed below.
  body->_object = nullptr;
  SlotList::Remove(_bodies, body);
  for (Collider* c : attached) Place(c);
}

// Besides the body itself, the triggers attached to it change mobility with it. They are separate
// objects, so they are inserted again to get a new pairing group. They can be removed without a
// check for a handle, because only static objects wait for their insertion.
void PhysicsWorld::RefreshBody(Rigidbody* body) {
  PhysicsObject* object = body->_object;
  if (!object) return;
  object->mobility = body->IsKinematic() ? Mobility::Kinematic : Mobility::Dynamic;
  for (Collider* c : _colliders)
    if (c->_attachedBody == body && c->_object && c->_object != object) {
      PhysicsObject& trigger = *c->_object;
      trigger.mobility = object->mobility;
      _world->removeCollisionObject(trigger.object.get());
      InsertObject(trigger);
    }
  RebuildBodyShape(*object);
}

void PhysicsWorld::SetDampingFor(Rigidbody& body) {
  // The engine's drag takes v to v / (1 + drag·dt) each step; Bullet scales by (1 - d)^dt.
  float dt = _dampingDelta > 0 ? _dampingDelta : Time::FixedDeltaTime();
  auto convert = [dt](float drag) {
    if (drag <= 0 || dt <= 0) return 0.0f;
    // With drag 0.5 and dt 0.02 a step should divide the speed by 1.01. The result is 1 -
    // 1.01^-50, about 0.392, and Bullet's factor (1 - 0.392)^0.02 is again 1 / 1.01.
    return std::clamp(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt), 0.0f, 1.0f);
  };
  body._object->Rigid()->setDamping(convert(body.Drag()), convert(body.AngularDrag()));
}

// Copies the component's settings into the Bullet body. It can be repeated, and it must be, after
// a change of shape or of kinematic state, because mass, inertia and flags depend on both.
void PhysicsWorld::ApplyBodySettings(Rigidbody& body) {
  PhysicsObject& object = *body._object;
  btRigidBody* rb = object.Rigid();
  // Both bits are cleared because Bullet's setMassProps marks a body of zero mass as static; a
  // body that turns dynamic would otherwise keep traces of its kinematic state.
  int flags = rb->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (body.IsKinematic()) {
    rb->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    // setMotionState reads the target at once and moves the body there, so the target has to hold
    // the current pose first or the body would jump to an old one.
    object.kinematicTarget->target = rb->getWorldTransform();
    rb->setMotionState(object.kinematicTarget.get());
    rb->setMassProps(0, btVector3(0, 0, 0));
    // Bullet stops reading the motion state of a sleeping kinematic body, so this one is kept
    // awake. The forced call is needed on the way back too, as plain setActivationState does not
    // leave DISABLE_DEACTIVATION.
    rb->forceActivationState(DISABLE_DEACTIVATION);
  } else {
    rb->setCollisionFlags(flags);
    rb->setMotionState(nullptr);
    btVector3 inertia(0, 0, 0);
    rb->getCollisionShape()->calculateLocalInertia(body.Mass(), inertia);
    rb->setMassProps(body.Mass(), inertia);
    if (rb->getActivationState() == DISABLE_DEACTIVATION) rb->forceActivationState(ACTIVE_TAG);
  }
  rb->updateInertiaTensor();
  int bodyFlags = rb->getFlags();
  if (body.UseGravity()) {
    rb->setFlags(bodyFlags & ~BT_DISABLE_WORLD_GRAVITY);
    rb->setGravity(_world->getGravity());
  } else {
    // Without this flag Bullet would apply the world's gravity again when the body is inserted.
    rb->setFlags(bodyFlags | BT_DISABLE_WORLD_GRAVITY);
    rb->setGravity(btVector3(0, 0, 0));
  }
  unsigned c = body.Constraints();
  // A factor of 1 lets motion on an axis through and 0 blocks it. With kFreezeRotationX and
  // kFreezeRotationZ set, the angular factor is (0, 1, 0) and the body turns about y alone.
  rb->setLinearFactor(
      btVector3(c & kFreezePositionX ? 0 : 1, c & kFreezePositionY ? 0 : 1, c & kFreezePositionZ ? 0 : 1));
  rb->setAngularFactor(
      btVector3(c & kFreezeRotationX ? 0 : 1, c & kFreezeRotationY ? 0 : 1, c & kFreezeRotationZ ? 0 : 1));
  SetDampingFor(body);
}

// Erases the pairs silently. A pair that touches again afterwards is new to CollectContacts and is
// reported as an enter.
void PhysicsWorld::ForgetPairsOf(const Collider* collider) {
  std::erase_if(_pairs,
                [collider](const auto& entry) { return entry.first.a == collider || entry.first.b == collider; });
}

// --- the step ---

void PhysicsWorld::Follow(PhysicsObject& object, Transform* transform) {
  object.follows = transform;
  _followers.Follow(transform, &object);
}

void PhysicsWorld::Unfollow(PhysicsObject& object) { _followers.Unfollow(object.follows, &object); }

void PhysicsWorld::SyncLayer(PhysicsObject& object) {
  int layer = object.owner->Layer();
  if (layer == object.layer) return;
  // Re-inserting makes the broadphase pair the object again under the new layer's rules.
  object.layer = layer;
  if (!object.object->getBroadphaseHandle()) return;  // inserted later, with its new layer
  if (object.isBody) _world->removeRigidBody(object.Rigid());
  else _world->removeCollisionObject(object.object.get());
  InsertObject(object);
  // A sleeping body is not simulated, so it would stay where it is even if the layer change took
  // away what it rests on.
  if (object.isBody) object.Rigid()->activate(true);
}

bool PhysicsWorld::SyncObject(PhysicsObject& object) {
  // Poses the step wrote back itself come through the queue too; their version tells.
  unsigned version = object.follows->WorldVersion();
  // WriteBackBodies stores the version after its own write, so an equal version means that nobody
  // else has moved the transform since.
  if (version == object.poseVersion) return false;
  object.poseVersion = version;
  if (object.isBody) {
    btTransform pose = Pose(object.follows->Position(), object.follows->Rotation());
    btRigidBody* rb = object.Rigid();
    // Setting both transforms makes the move a teleport. Bullet derives a kinematic body's
    // velocity from the difference between them, so no speed arises from the jump. The velocity of
    // a dynamic body is left as it was.
    rb->setWorldTransform(pose);
    rb->setInterpolationWorldTransform(pose);
    // A kinematic body takes its pose from this target in the next step and would go back to the
    // old place if it were not moved along.
    object.kinematicTarget->target = pose;
    rb->activate(true);
  } else {
    btCollisionObject* co = object.object.get();
    co->setWorldTransform(ColliderPose(*object.colliders.front()));
    co->setInterpolationWorldTransform(co->getWorldTransform());
    // The world does not refresh the bounds of static objects by itself, so queries would look for
    // a moved one at its old place. An object still waiting gets its bounds when it is inserted.
    if (object.mobility == Mobility::Static && co->getBroadphaseHandle()) _world->updateSingleAabb(co);
  }
  return true;
}

// Brings Bullet up to date with the scene. Simulate calls it before the step, and the ray, sphere
// and overlap queries call it too, so they see transforms moved and static colliders added since
// the last step.
void PhysicsWorld::SyncTransforms() {
  // One counter covers the layer changes of the whole scene, so the walk over the objects is
  // skipped as long as it stands still.
  if (GameObject::LayerChanges() != _layerChangesSeen) {
    _layerChangesSeen = GameObject::LayerChanges();
    for (auto& object : _objects) SyncLayer(*object);
  }
  // Refreshing a collider can destroy and create PhysicsObjects, which must not happen while the
  // moved ones are being walked through.
  std::vector<Collider*> rescaled;
  for (PhysicsObject* object : _followers.TakeMoved()) {
    if (!SyncObject(*object)) continue;
    for (Collider* c : object->colliders)
      if (c->GetTransform()->LossyScale() != c->_shapeScale) rescaled.push_back(c);
  }
  for (Collider* c : rescaled) RefreshCollider(c);
  // The waiting objects come last because a refresh above may take an entry out of this list or
  // add a new one.
  for (PhysicsObject* object : _awaitingInsert) InsertObject(*object);
  _awaitingInsert.clear();
}

// Advances the world by one step. The guard stops a nested call while Bullet is working; it is
// lifted before the events go out, at which point contacts are collected and the world may be
// changed by callbacks.
void PhysicsWorld::Simulate(float dt) {
  if (_stepping || dt <= 0) return;
  _stepping = true;
  if (dt != _dampingDelta) {
    _dampingDelta = dt;
    for (Rigidbody* body : _bodies) SetDampingFor(*body);
  }
  SyncTransforms();
  bool kinematicMoved = false;
  for (Rigidbody* body : _bodies) {
    btRigidBody* rb = body->_object->Rigid();
    if (body->_hasMovePosition || body->_hasMoveRotation) {
      // A request may give the position or the rotation alone, so the other part is kept from the
      // present target or pose.
      btTransform target = body->IsKinematic() ? body->_object->kinematicTarget->target : rb->getWorldTransform();
      if (body->_hasMovePosition) target.setOrigin(ToBt(body->_movePosition));
      if (body->_hasMoveRotation) target.setRotation(ToBt(body->_moveRotation));
      if (body->IsKinematic()) {
        // Only the target moves here, not the pose, so Bullet sees the body travel and gives it a
        // matching velocity: 0.1 m in a step of 0.02 s makes 5 m/s, which it passes on to what it
        // touches. A dynamic body is teleported instead.
        body->_object->kinematicTarget->target = target;
        kinematicMoved = true;
      } else {
        rb->setWorldTransform(target);
        rb->setInterpolationWorldTransform(target);
        rb->activate(true);
      }
      // A request holds for one step; without the reset the body would be pulled back to the same
      // place in the next.
      body->_hasMovePosition = body->_hasMoveRotation = false;
    }
    // By the time the events go out the solver has already changed the velocities, so the speed of
    // impact has to be saved here.
    body->_velocityBeforeStep = FromBt(rb->getLinearVelocity());
  }
  if (kinematicMoved) {
    // Bullet does not wake a sleeping body when a kinematic one starts to carry it.
    for (int i = 0; i < _dispatcher->getNumManifolds(); ++i) {
      btPersistentManifold* m = _dispatcher->getManifoldByIndexInternal(i);
      if (m->getNumContacts() == 0) continue;
      auto* a = const_cast<btCollisionObject*>(m->getBody0());
      auto* b = const_cast<btCollisionObject*>(m->getBody1());
      if (a->isKinematicObject() && !b->isStaticOrKinematicObject()) b->activate(true);
      if (b->isKinematicObject() && !a->isStaticOrKinematicObject()) a->activate(true);
    }
  }
  // With 0 as the maximum of substeps Bullet makes a single step of exactly dt, without collecting
  // time or interpolating.
  _world->stepSimulation(dt, 0, dt);
  WriteBackBodies();
  // The count goes up before the contacts are collected, so that a pair seen in this step can be
  // told from one last seen earlier.
  ++_stepCount;
  CollectContacts();
  _stepping = false;
  DeliverEvents();
}

void PhysicsWorld::WriteBackBodies() {
  for (Rigidbody* body : _bodies) {
    PhysicsObject& object = *body->_object;
    btRigidBody* rb = object.Rigid();
    // A sleeping body has not moved, and leaving its transform alone avoids marking it as changed.
    // Kinematic bodies get past this test, so the one below looks for a real change in theirs.
    if (!body->IsKinematic() && !rb->isActive()) continue;
    const btTransform& pose = rb->getWorldTransform();
    Vector3 position = FromBt(pose.getOrigin());
    Quaternion rotation = FromBt(pose.getRotation());
    Transform* t = object.follows;
    if (body->IsKinematic() && t->Position() == position && t->Rotation() == rotation) continue;
    t->SetPositionAndRotation(position, rotation);
    // Taking the version after the write keeps SyncObject from treating the simulation's own
    // result as a move from outside.
    object.poseVersion = t->WorldVersion();
  }
}

namespace {

using Listener = ContactListener;

// The component is stored next to its interface pointer so that DeliverEvents can check it before
// calling.
void FindListeners(GameObject* object, std::vector<Listener>& out) {
  for (const auto& component : object->Components())
    if (auto* listener = dynamic_cast<ICollisionListener*>(component.get())) out.push_back({component.get(), listener});
}

// An exception from one callback is logged and ends there, so the remaining listeners still get
// their events and it does not escape from the step.
template <typename Call>
void Guarded(Call&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    Log::Exception(e);
  } catch (...) {
    Log::Error("A physics callback threw a non-standard exception");
  }
}

}  // namespace

// Works in three passes: contact points are grouped by collider pair, the groups are matched
// against _pairs to tell enter from stay, and pairs not seen in this step end with an exit. Events
// are only queued here, so that no user code runs while Bullet's manifolds are being read.
void PhysicsWorld::CollectContacts() {
  using Group = ContactGroup;
  std::vector<Group>& groups = _groups;
  groups.clear();
  for (int i = 0; i < _dispatcher->getNumManifolds(); ++i) {
    btPersistentManifold* m = _dispatcher->getManifoldByIndexInternal(i);
    int count = m->getNumContacts();
    if (count == 0) continue;
    PhysicsObject* oa = OwnerOf(m->getBody0());
    PhysicsObject* ob = OwnerOf(m->getBody1());
    // The first test for a body matters: two objects without one have equal null pointers and
    // would otherwise be taken for parts of the same body.
    if (!oa || !ob || (oa->body && oa->body == ob->body)) continue;  // parts of one body never touch
    bool trigger = oa->isTrigger || ob->isTrigger;
    // Solid contacts of a character controller are left out of the events, while its contacts with
    // triggers still count.
    if (!trigger && (oa->isController || ob->isController)) continue;
    // Out of the less mobile side towards the more mobile one; Bullet's normal points from b to a.
    float senseForA = oa->mobility < ob->mobility ? -1.0f : 1.0f;
    // One manifold covers two objects and can hold several collider pairs, so groups are looked up
    // among those of this manifold only. The same pair from another manifold makes a second group,
    // which is dropped further down.
    std::size_t firstGroup = groups.size();
    for (int p = 0; p < count; ++p) {
      const btManifoldPoint& point = m->getContactPoint(p);
      // Bullet also keeps points that are near but apart. A gap of 0.005 m counts as touching for
      // solids but not for a trigger, which needs a distance of 0 or less.
      if (point.getDistance() > (trigger ? 0.0f : kTouchSlop)) continue;
      Collider* ca = oa->ColliderAt(point.m_index0);
      Collider* cb = ob->ColliderAt(point.m_index1);
      if (!ca || !cb) continue;
      Group* group = nullptr;
      for (std::size_t g = firstGroup; g < groups.size(); ++g)
        if (groups[g].a == ca && groups[g].b == cb) group = &groups[g];
      if (!group) group = &groups.emplace_back(Group{ca, cb, trigger, {}});
      if (trigger) continue;
      ContactPoint cp;
      cp.point = FromBt((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
      cp.normal = FromBt(point.m_normalWorldOnB) * senseForA;
      cp.separation = point.getDistance();
      cp.thisCollider = ca;
      cp.otherCollider = cb;
      group->contacts.push_back(cp);
    }
  }
  for (Group& g : groups) {
    // Bullet may list the two sides in either order from step to step. Ordering the key by address
    // makes both orders the same pair, while the event keeps g.a and g.b as the contact data has
    // them.
    bool swapped = g.b < g.a;
    PairKey key{swapped ? g.b : g.a, swapped ? g.a : g.b};
    auto [it, inserted] = _pairs.try_emplace(key);
    if (!inserted && it->second.seenStep == _stepCount) continue;  // a second manifold of the same pair
    it->second.seenStep = _stepCount;
    it->second.trigger = g.trigger;
    // The pair is recorded even when nobody listens. A listener added during a contact therefore
    // gets a stay first, not an enter.
    if (!HasListeners(*g.a) && !HasListeners(*g.b)) continue;
    PendingEvent event{inserted ? PendingEvent::Enter : PendingEvent::Stay, g.trigger, g.a, g.b, std::move(g.contacts)};
    _events.push_back(std::move(event));
  }
  for (auto it = _pairs.begin(); it != _pairs.end();) {
    auto* a = const_cast<Collider*>(it->first.a);
    auto* b = const_cast<Collider*>(it->first.b);
    // Not seen in this step means that the contact has ended. The pointers are still usable
    // because Unplace and RemoveBody erase the pairs of a collider they take out.
    if (it->second.seenStep != _stepCount) {
      if (HasListeners(*a) || HasListeners(*b))
        _events.push_back(PendingEvent{PendingEvent::Exit, it->second.trigger, a, b, {}});
      it = _pairs.erase(it);
    } else {
      ++it;
    }
  }
}

bool PhysicsWorld::HasListeners(Collider& collider) { return !ListenersOf(collider).empty(); }

// Finds the listeners on the collider's object and on its body's object and caches them, since
// this is asked for each touching pair in each step. The reference points into the cache, which a
// later call may refill.
const std::vector<ContactListener>& PhysicsWorld::ListenersOf(Collider& collider) {
  GameObject* own = collider.GetGameObject();
  GameObject* bodyObject = collider.AttachedRigidbody() ? collider.AttachedRigidbody()->GetGameObject() : nullptr;
  // When the body sits on the collider's own object, searching it a second time would call its
  // listeners twice.
  if (bodyObject == own) bodyObject = nullptr;
  auto newest = [](const GameObject* go) {
    const auto& list = go->Components();
    return list.empty() ? 0 : list.back()->GetInstanceID();
  };
  // The key holds the component count and the newest instance ID of both objects. If one of three
  // components is removed and another added, the count is 3 again but the newest ID differs, so
  // the list is rebuilt.
  Collider::ListenerKey key;
  key.ownCount = own->Components().size();
  key.ownNewest = newest(own);
  if (bodyObject) {
    key.bodyCount = bodyObject->Components().size();
    key.bodyNewest = newest(bodyObject);
    key.bodyObject = bodyObject;
  }
  if (collider._listenerKeyValid && key == collider._listenerKey) return collider._listeners;
  collider._listeners.clear();
  FindListeners(own, collider._listeners);
  if (bodyObject) FindListeners(bodyObject, collider._listeners);
  collider._listenerKey = key;
  collider._listenerKeyValid = true;
  return collider._listeners;
}

// Tells both sides of each queued pair, first a, then b. The queue is swapped out beforehand, so
// events that a callback causes to be queued do not disturb the loop.
void PhysicsWorld::DeliverEvents() {
  std::vector<PendingEvent> events;
  events.swap(_events);
  std::vector<Listener> listeners;
  // A collider may still exist but have been removed from the world by an earlier callback, so its
  // registration is checked as well as the reference.
  auto live = [](const Ref<Collider>& c) { return c && c->_registrySlot >= 0; };
  for (PendingEvent& event : events) {
    for (int side = 0; side < 2; ++side) {
      if (!live(event.a) || !live(event.b)) break;
      Collider* self = side == 0 ? event.a.Get() : event.b.Get();
      Collider* other = side == 0 ? event.b.Get() : event.a.Get();
      // A copy: a callback may add or remove the object's components.
      listeners = ListenersOf(*self);
      Rigidbody* body = self->AttachedRigidbody();
      if (listeners.empty()) continue;
      Ref<Collider> otherRef = other;
      Collision collision;
      if (!event.trigger) {
        collision.collider = other;
        collision.rigidbody = other->AttachedRigidbody();
        collision.transform = collision.rigidbody ? collision.rigidbody->GetTransform() : other->GetTransform();
        collision.gameObject = collision.transform->GetGameObject();
        collision.thisCollider = self;
        Vector3 selfVelocity = body ? body->_velocityBeforeStep : Vector3(0, 0, 0);
        Vector3 otherVelocity = collision.rigidbody ? collision.rigidbody->_velocityBeforeStep : Vector3(0, 0, 0);
        // This is the other side's velocity as seen from self. A body falling at (0, -5, 0) onto a
        // static floor gets (0, 5, 0), and the floor gets (0, -5, 0).
        collision.relativeVelocity = otherVelocity - selfVelocity;
        collision.contacts = event.contactsForA;
        // The contacts were recorded from the view of a, so the colliders trade places for b. The
        // normal is turned only between equal mobilities; otherwise it runs from the less mobile
        // side to the more mobile one, which is the same for both.
        if (side == 1) {
          bool sameKind = MobilityOf(*event.a) == MobilityOf(*event.b);
          for (ContactPoint& cp : collision.contacts) {
            if (sameKind) cp.normal = -cp.normal;
            std::swap(cp.thisCollider, cp.otherCollider);
          }
        }
      }
      for (const Listener& l : listeners) {
        // Checked again before each call, because the listener before may have destroyed this
        // component or taken out either collider.
        if (!l.component || !live(event.a) || !live(event.b)) continue;
        Guarded([&] {
          if (event.trigger) {
            if (event.kind == PendingEvent::Enter) l.listener->OnTriggerEnter(other);
            else if (event.kind == PendingEvent::Stay) l.listener->OnTriggerStay(other);
            else l.listener->OnTriggerExit(other);
          } else {
            if (event.kind == PendingEvent::Enter) l.listener->OnCollisionEnter(collision);
            else if (event.kind == PendingEvent::Stay) l.listener->OnCollisionStay(collision);
            else l.listener->OnCollisionExit(collision);
          }
        });
      }
    }
  }
}

// --- queries ---

bool PhysicsWorld::AcceptsForQuery(const Collider* collider, unsigned layerMask, bool hitTriggers) const {
  return collider && LayerMask::Contains(layerMask, collider->GetGameObject()->Layer()) &&
         (hitTriggers || !collider->IsTrigger());
}

RaycastHit PhysicsWorld::MakeHit(Collider* collider, Vector3 point, Vector3 normal, float distance) const {
  RaycastHit hit;
  hit.point = point;
  // A zero normal is passed through, since normalizing it would divide by zero.
  hit.normal = glm::length(normal) > 0 ? glm::normalize(normal) : normal;
  hit.distance = distance;
  hit.collider = collider;
  hit.rigidbody = collider->AttachedRigidbody();
  // A hit on part of a body reports the body's transform, while hit.collider still names the part.
  hit.transform = hit.rigidbody ? hit.rigidbody->GetTransform() : collider->GetTransform();
  return hit;
}

namespace {

// Whether the query could take any of the object's shapes. Refused objects are left out
// before the narrow phase: testing a ray that starts inside a large trigger volume costs
// far more than refusing the volume, and every ground check starts inside a level's zones.
bool AnyAccepted(const btCollisionObject* object, unsigned mask, bool triggers,
                 const std::function<bool(const Collider*, unsigned, bool)>& accepts) {
  const PhysicsObject* owner = OwnerOf(object);
  // An object without an owner is let through here; the collectors turn it away when it reports a
  // hit.
  if (!owner) return true;
  // One acceptable collider is enough to let the object in. Which of its shapes was really hit is
  // known later, so addSingleResult repeats the test for that one.
  for (const Collider* collider : owner->colliders)
    if (accepts(collider, mask, triggers)) return true;
  return false;
}

class RayCollector final : public btCollisionWorld::RayResultCallback {
 public:
  RayCollector(unsigned mask, bool triggers, bool all, std::function<bool(const Collider*, unsigned, bool)> accepts)
      : _mask(mask), _triggers(triggers), _all(all), _accepts(std::move(accepts)) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return AnyAccepted(static_cast<const btCollisionObject*>(proxy->m_clientObject), _mask, _triggers, _accepts);
  }
  // Bullet shortens the ray to the fraction kept here. A refused hit returns the old fraction, so
  // that things behind it can still be found, and in the mode for all hits the ray keeps its full
  // length. The point stays empty because the caller computes it from the fraction.
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    PhysicsObject* owner = OwnerOf(r.m_collisionObject);
    if (!owner) return m_closestHitFraction;
    Collider* collider = owner->ColliderAt(ChildIndexOf(*owner, r.m_localShapeInfo));
    if (!_accepts(collider, _mask, _triggers)) return m_closestHitFraction;
    btVector3 normal = normalInWorldSpace ? r.m_hitNormalLocal
                                          : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    Candidate c{collider, r.m_hitFraction, {}, FromBt(normal)};
    if (_all) {
      KeepNearestPerCollider(hits, c);
      return m_closestHitFraction;
    }
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    hits.assign(1, c);
    return r.m_hitFraction;
  }
  std::vector<Candidate> hits;

 private:
  unsigned _mask;
  bool _triggers;
  bool _all;
  std::function<bool(const Collider*, unsigned, bool)> _accepts;
};

class SweepCollector final : public btCollisionWorld::ConvexResultCallback {
 public:
  SweepCollector(unsigned mask, bool triggers, bool nearestOnly, bool skipStartOverlaps,
                 const btCollisionObject* ignore, std::function<bool(const Collider*, unsigned, bool)> accepts)
      : _mask(mask), _triggers(triggers), _nearestOnly(nearestOnly), _skipStartOverlaps(skipStartOverlaps),
        _ignore(ignore), _accepts(std::move(accepts)) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return object != _ignore && AnyAccepted(object, _mask, _triggers, _accepts);
  }
  // Works like the ray version, but takes the contact point from Bullet, because a shape with a
  // size does not touch on the line of its centre.
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    PhysicsObject* owner = OwnerOf(r.m_hitCollisionObject);
    if (!owner || r.m_hitCollisionObject == _ignore) return m_closestHitFraction;
    if (_skipStartOverlaps && r.m_hitFraction <= 0) return m_closestHitFraction;
    Collider* collider = owner->ColliderAt(ChildIndexOf(*owner, r.m_localShapeInfo));
    if (!_accepts(collider, _mask, _triggers)) return m_closestHitFraction;
    btVector3 normal = normalInWorldSpace ? r.m_hitNormalLocal
                                          : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    Candidate c{collider, r.m_hitFraction, FromBt(r.m_hitPointLocal), FromBt(normal)};
    if (!_nearestOnly) {
      KeepNearestPerCollider(hits, c);
      return m_closestHitFraction;
    }
    // Results need not come in order of distance, so a hit that is no nearer than the one held is
    // dropped; on a tie the first stays.
    if (!hits.empty() && hits.front().fraction <= c.fraction) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    hits.assign(1, c);
    return r.m_hitFraction;
  }
  std::vector<Candidate> hits;

 private:
  unsigned _mask;
  bool _triggers;
  bool _nearestOnly;
  bool _skipStartOverlaps;  // a query ignores shapes it starts in; a controller must not
  const btCollisionObject* _ignore;
  std::function<bool(const Collider*, unsigned, bool)> _accepts;
};

class OverlapCollector final : public btCollisionWorld::ContactResultCallback {
 public:
  OverlapCollector(const btCollisionObject* probe, unsigned mask, bool triggers,
                   std::function<bool(const Collider*, unsigned, bool)> accepts)
      : _probe(probe), _mask(mask), _triggers(triggers), _accepts(std::move(accepts)) {}
  // Nothing is refused up front; the layer and trigger rules are applied to the single collider in
  // addSingleResult.
  bool needsCollision(btBroadphaseProxy*) const override { return true; }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // Bullet also reports points that are close without touching; a positive distance is such a
    // gap.
    if (cp.getDistance() > 0) return 0;
    // Bullet may put the probe on either side, so the collider has to be looked up with the index
    // from the opposite one.
    bool probeFirst = w0->getCollisionObject() == _probe;
    const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
    PhysicsObject* owner = OwnerOf(other);
    if (!owner) return 0;
    Collider* collider = owner->ColliderAt(probeFirst ? index1 : index0);
    if (!_accepts(collider, _mask, _triggers)) return 0;
    // Two shapes usually meet in several points, and the collider should be listed once.
    if (std::find(hits.begin(), hits.end(), collider) == hits.end()) hits.push_back(collider);
    return 0;
  }
  std::vector<Collider*> hits;

 private:
  const btCollisionObject* _probe;
  unsigned _mask;
  bool _triggers;
  std::function<bool(const Collider*, unsigned, bool)> _accepts;
};

}  // namespace

// Finds the nearest hit. The hit argument is written on success and left untouched when the input
// is invalid or nothing is struck.
bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, unsigned layerMask,
                           QueryTriggerInteraction triggers, RaycastHit& hit) {
  Vector3 unit;
  float length;
  if (!PrepareCast(origin, direction, maxDistance, unit, length)) return false;
  SyncTransforms();
  auto accepts = [this](const Collider* c, unsigned m, bool t) { return AcceptsForQuery(c, m, t); };
  RayCollector collector(layerMask, HitsTriggers(triggers), false, accepts);
  btVector3 from = ToBt(origin), to = ToBt(origin + unit * length);
  _world->rayTest(from, to, collector);
  if (collector.hits.empty()) return false;
  const Candidate& c = collector.hits.front();
  // Bullet gives the hit as a fraction of the ray: with length 10 and fraction 0.25 the distance
  // is 2.5 and the point lies that far along the unit direction.
  hit = MakeHit(c.collider, origin + unit * (length * c.fraction), c.normal, length * c.fraction);
  return true;
}

// Gives one hit per collider, its nearest. Sorting is needed because Bullet visits objects in the
// order of its tree, not by distance. Invalid input gives an empty list.
std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                 unsigned layerMask, QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> result;
  Vector3 unit;
  float length;
  if (!PrepareCast(origin, direction, maxDistance, unit, length)) return result;
  SyncTransforms();
  auto accepts = [this](const Collider* c, unsigned m, bool t) { return AcceptsForQuery(c, m, t); };
  RayCollector collector(layerMask, HitsTriggers(triggers), true, accepts);
  _world->rayTest(ToBt(origin), ToBt(origin + unit * length), collector);
  for (const Candidate& c : collector.hits)
    result.push_back(MakeHit(c.collider, origin + unit * (length * c.fraction), c.normal, length * c.fraction));
  std::sort(result.begin(), result.end(),
            [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return result;
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                                    unsigned layerMask, QueryTriggerInteraction triggers,
                                                    bool nearestOnly, const btCollisionObject* ignore) {
  std::vector<RaycastHit> result;
  Vector3 unit;
  float length;
  // Written as !(radius > 0) so that a NaN radius is refused along with zero and negative ones.
  if (!PrepareCast(origin, direction, maxDistance, unit, length) || !(radius > 0) || !std::isfinite(radius))
    return result;
  SyncTransforms();
  btSphereShape sphere(radius);
  auto accepts = [this](const Collider* c, unsigned m, bool t) { return AcceptsForQuery(c, m, t); };
  // Shapes that the sphere overlaps at its start are skipped. With nearestOnly the list holds one
  // hit at most.
  SweepCollector collector(layerMask, HitsTriggers(triggers), nearestOnly, true, ignore, accepts);
  btTransform from = Pose(origin, IdentityRotation()), to = Pose(origin + unit * length, IdentityRotation());
  _world->convexSweepTest(&sphere, from, to, collector, 0);
  // The distance is how far the sphere's centre travelled, not how far the contact point lies from
  // the origin.
  for (const Candidate& c : collector.hits)
    result.push_back(MakeHit(c.collider, c.point, c.normal, length * c.fraction));
  std::sort(result.begin(), result.end(),
            [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return result;
}

std::vector<Collider*> PhysicsWorld::Overlap(const btConvexShape& shape, const btTransform& pose, unsigned layerMask,
                                             QueryTriggerInteraction triggers) {
  SyncTransforms();
  // The probe is a temporary object that is not added to the world. The colliders found come back
  // once each, in no sorted order.
  btCollisionObject probe;
  probe.setCollisionShape(const_cast<btConvexShape*>(&shape));
  probe.setWorldTransform(pose);
  auto accepts = [this](const Collider* c, unsigned m, bool t) { return AcceptsForQuery(c, m, t); };
  OverlapCollector collector(&probe, layerMask, HitsTriggers(triggers), accepts);
  _world->contactTest(&probe, collector);
  return collector.hits;
}

// Sweeps a controller's shape for its own movement. Unlike the queries above it does not sync
// transforms, so it sees the scene as of the last sync. What blocks it is decided by the layer
// table and not by a mask, and triggers do not block.
bool PhysicsWorld::SweepController(const CharacterController& controller, const btConvexShape& shape, Vector3 from,
                                   Vector3 to, RaycastHit& hit) {
  const PhysicsObject* self = controller._object;
  int layer = controller.GetGameObject()->Layer();
  auto accepts = [this, layer](const Collider* c, unsigned, bool) {
    return c && !c->IsTrigger() && _settings.LayersCollide(layer, c->GetGameObject()->Layer());
  };
  // Overlaps at the start are kept here, so a controller already touching something gets a hit at
  // distance 0. Its own object is left out, or the sweep would strike the controller itself.
  SweepCollector collector(LayerMask::kEverything, false, true, false, self ? self->object.get() : nullptr, accepts);
  _world->convexSweepTest(&shape, Pose(from, IdentityRotation()), Pose(to, IdentityRotation()), collector, 0);
  if (collector.hits.empty()) return false;
  const Candidate& c = collector.hits.front();
  // A sweep from (0, 0, 0) to (0, -0.4, 0) that stops at fraction 0.5 gives a distance of 0.2.
  hit = MakeHit(c.collider, c.point, c.normal, glm::length(to - from) * c.fraction);
  return true;
}

}  // namespace Engine
