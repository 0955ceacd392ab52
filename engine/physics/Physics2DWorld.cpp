/*
 * Keeps a Box2D world in step with the scene's transforms and turns sensor contacts into enter,
 * stay and exit calls. Simulate pushes moved transforms in, steps, writes body poses back,
 * compares the touching pairs with those remembered in _pairs, and calls listeners last. A
 * collider's fixture sits on the nearest registered body at or above it or, failing that, on a
 * static body of its own; AddBody and RemoveBody move fixtures between the two through Unplace and
 * Place. The stored _poseVersion values tell a transform changed from outside from a pose that is
 * already in Box2D.
 */
#include "engine/physics/Physics2DWorld.h"

#include "engine/physics/SlotList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ITriggerListener2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine {
namespace {

constexpr int kVelocityIterations = 8;  // Box2D's recommended solver passes
constexpr int kPositionIterations = 3;

Collider2D* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer); }

// The rotation of a transform about the world Z axis, in radians.
float AngleOf(const Transform* t) {
  // Follows where the local X axis points in the XY plane: a quarter turn about Z gives (0,1,0)
  // and so pi/2. The result lies within -pi to pi.
  Vector3 right = t->Rotation() * Vector3(1, 0, 0);
  return std::atan2(right.y, right.x);
}

Vector2 Rotate(Vector2 v, float angle) {
  float c = std::cos(angle), s = std::sin(angle);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

b2BodyType ToBox2D(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    case RigidbodyType2D::Dynamic: break;
  }
  return b2_dynamicBody;
}

// Replaces Box2D's default filter, so the layer matrix decides instead of the fixtures' category
// and mask bits. The layer is that of the collider's own object, not of the body's object.
class LayerFilter final : public b2ContactFilter {
 public:
  explicit LayerFilter(const Physics2DWorld& world) : _world(world) {}
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    Collider2D* ca = ColliderOf(a);
    Collider2D* cb = ColliderOf(b);
    return ca && cb && _world.LayersCollide(ca->GetGameObject()->Layer(), cb->GetGameObject()->Layer());
  }

 private:
  const Physics2DWorld& _world;
};

}  // namespace

Physics2DWorld::Physics2DWorld() {
  _settings.LoadFile(Application::DataPath() + "/physics.json");
  Vector3 g = _settings.Gravity();
  _world = std::make_unique<b2World>(b2Vec2(g.x, g.y));
  // Box2D keeps only a raw pointer to the filter. _filter is declared before _world, so it is
  // destroyed after it.
  _filter = std::make_unique<LayerFilter>(*this);
  _world->SetContactFilter(_filter.get());
  // The handler captures this, so the destructor has to remove it.
  _stageHandler = Runtime::Current().AddStageHandler(FrameOrder::kPhysics2D,
                                                     [this] { Simulate(Time::FixedDeltaTime()); });
}

Physics2DWorld::~Physics2DWorld() {
  if (Runtime* runtime = Runtime::CurrentOrNull()) runtime->RemoveStageHandler(_stageHandler);
  // Components may outlive the world, so their pointers are cleared before Box2D frees the
  // objects. A slot of -1 makes a later RemoveCollider or RemoveBody return at once.
  for (Collider2D* c : _colliders) {
    c->_fixture = nullptr;
    c->_ownBody = nullptr;
    c->_attachedBody = nullptr;
    c->_registrySlot = -1;
  }
  for (Rigidbody2D* b : _bodies) {
    b->_body = nullptr;
    b->_registrySlot = -1;
  }
  _world.reset();  // frees every body and fixture
}

Physics2DWorld& Physics2DWorld::Current() { return Runtime::Current().GetSystem<Physics2DWorld>(); }

Physics2DWorld* Physics2DWorld::Find() {
  Runtime* runtime = Runtime::CurrentOrNull();
  return runtime ? runtime->FindSystem<Physics2DWorld>() : nullptr;
}

Vector2 Physics2DWorld::Gravity() const {
  b2Vec2 g = _world->GetGravity();
  return {g.x, g.y};
}

// A rejected value leaves the previous gravity in force.
void Physics2DWorld::SetGravity(Vector2 gravity) {
  if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y)) {
    Log::Error("2D gravity must be finite");
    return;
  }
  _world->SetGravity(b2Vec2(gravity.x, gravity.y));
}

// Climbs from the collider's own object to the root. A Rigidbody2D without a b2Body is passed
// over, which AddBody and RemoveBody rely on when they place colliders again.
Rigidbody2D* Physics2DWorld::FindBodyFor(const Collider2D& collider) const {
  for (const Transform* t = collider.GetTransform(); t; t = t->Parent()) {
    Rigidbody2D* body = t->GetGameObject()->GetComponent<Rigidbody2D>();
    if (body && body->_body) return body;
  }
  return nullptr;
}

void Physics2DWorld::Place(Collider2D* collider) {
  Transform* t = collider->GetTransform();
  Vector3 lossy = t->LossyScale();
  Vector2 scale(lossy.x, lossy.y);
  Vector2 offset = collider->Offset() * scale;
  Rigidbody2D* body = FindBodyFor(*collider);
  collider->_attachedBody = body;
  b2Body* target = nullptr;
  Vector2 center = offset;
  float angle = 0;
  if (body) {
    target = body->_body;
    const Transform* bt = body->GetTransform();
    float bodyAngle = AngleOf(bt), ownAngle = AngleOf(t);
    Vector3 p = t->Position(), pb = bt->Position();
    Vector2 world = Vector2(p.x, p.y) + Rotate(offset, ownAngle);
    // The centre is taken to world space and then into the body's frame. With the body at (10,0)
    // and the collider at (10,2), both turned 90 degrees and no offset, the difference (0,2)
    // becomes (2,0) and the relative angle 0.
    center = Rotate(world - Vector2(pb.x, pb.y), -bodyAngle);
    angle = ownAngle - bodyAngle;
  } else {
    b2BodyDef def;
    def.type = b2_staticBody;
    Vector3 p = t->Position();
    def.position.Set(p.x, p.y);
    def.angle = AngleOf(t);
    // This body stands at the transform's own pose, so the scaled offset serves as the centre and
    // the angle stays 0.
    collider->_ownBody = _world->CreateBody(&def);
    target = collider->_ownBody;
  }
  b2FixtureDef definition;
  definition.isSensor = collider->IsTrigger();
  definition.density = 1.0f;
  definition.userData.pointer = reinterpret_cast<uintptr_t>(collider);
  collider->_fixture = collider->CreateFixture(*target, definition, center, angle, scale);
  // The scale is baked into the shape, so it is remembered for SyncCollider to notice a change.
  collider->_shapeScale = scale;
  collider->_poseVersion = t->WorldVersion();
  // A collider on a Rigidbody2D is not followed, as its fixture moves with that body.
  if (collider->_ownBody) _followers.Follow(t, {nullptr, collider});
}

// Forgets the pairs first, so _pairs keeps no pointer to a collider that may be about to go. Pairs
// dropped here send no exit.
void Physics2DWorld::Unplace(Collider2D* collider) {
  ForgetPairsOf(collider);
  if (collider->_ownBody) {
    _followers.Unfollow(collider->GetTransform(), {nullptr, collider});
    // Destroying the body frees its fixture too, so DestroyFixture is needed only on a shared
    // body.
    _world->DestroyBody(collider->_ownBody);
  } else if (collider->_fixture && collider->_attachedBody && collider->_attachedBody->_body)
    collider->_attachedBody->_body->DestroyFixture(collider->_fixture);
  collider->_fixture = nullptr;
  collider->_ownBody = nullptr;
  collider->_attachedBody = nullptr;
}

void Physics2DWorld::AddCollider(Collider2D* collider) {
  if (SlotList::Add(_colliders, collider)) Place(collider);
}

void Physics2DWorld::RemoveCollider(Collider2D* collider) {
  if (collider->_registrySlot < 0) return;
  Unplace(collider);
  SlotList::Remove(_colliders, collider);
}

// Rebuilds the fixture from the component's present state and keeps its registry slot.
void Physics2DWorld::RefreshCollider(Collider2D* collider) {
  if (collider->_registrySlot < 0) return;
  Unplace(collider);
  Place(collider);
}

void Physics2DWorld::AddBody(Rigidbody2D* body) {
  if (!SlotList::Add(_bodies, body)) return;
  const Transform* t = body->GetTransform();
  b2BodyDef def;
  def.type = ToBox2D(body->BodyType());
  Vector3 p = t->Position();
  def.position.Set(p.x, p.y);
  def.angle = AngleOf(t);
  def.gravityScale = body->GravityScale();
  // Restores the velocity RemoveBody saved, so a body taken out and put back keeps its linear
  // motion.
  def.linearVelocity.Set(body->_storedVelocity.x, body->_storedVelocity.y);
  def.userData.pointer = reinterpret_cast<uintptr_t>(body);
  body->_body = _world->CreateBody(&def);
  body->_poseVersion = t->WorldVersion();
  _followers.Follow(t, {body, nullptr});
  // Takes over colliders already registered below this body. It must follow the creation of _body,
  // or FindBodyFor would skip it; colliders with a nearer body of their own stay there.
  std::vector<Collider2D*> adopted;
  for (Collider2D* c : _colliders)
    if (c->_attachedBody != body && FindBodyFor(*c) == body) adopted.push_back(c);
  for (Collider2D* c : adopted) Unplace(c);
  for (Collider2D* c : adopted) Place(c);
}

void Physics2DWorld::RemoveBody(Rigidbody2D* body) {
  if (body->_registrySlot < 0) return;
  b2Vec2 v = body->_body->GetLinearVelocity();
  body->_storedVelocity = {v.x, v.y};
  std::vector<Collider2D*> attached;
  for (Collider2D* c : _colliders)
    if (c->_attachedBody == body) attached.push_back(c);
  // Must come before DestroyBody, because Unplace destroys these fixtures through the live b2Body.
  for (Collider2D* c : attached) Unplace(c);
  _followers.Unfollow(body->GetTransform(), {body, nullptr});
  _world->DestroyBody(body->_body);
  // Cleared before the colliders are placed again, so FindBodyFor passes this body over and finds
  // one higher up or none.
  body->_body = nullptr;
  SlotList::Remove(_bodies, body);
  for (Collider2D* c : attached) Place(c);
}

void Physics2DWorld::RefreshBody(Rigidbody2D* body) {
  // An unregistered body needs nothing here, since AddBody reads the type when it creates the
  // b2Body.
  if (body->_body) body->_body->SetType(ToBox2D(body->BodyType()));
}

void Physics2DWorld::ForgetPairsOf(const Collider2D* collider) {
  std::erase_if(_pairs,
                [collider](const auto& entry) { return entry.first.a == collider || entry.first.b == collider; });
}

void Physics2DWorld::SyncBody(Rigidbody2D& body) {
  // Poses the step wrote back itself come through the queue too; their version tells.
  const Transform* t = body.GetTransform();
  unsigned version = t->WorldVersion();
  if (version == body._poseVersion) return;
  body._poseVersion = version;
  Vector3 p = t->Position();
  body._body->SetTransform(b2Vec2(p.x, p.y), AngleOf(t));
  // SetTransform does not wake a sleeping body, which would otherwise hang where it was put.
  body._body->SetAwake(true);
}

void Physics2DWorld::SyncCollider(Collider2D& collider, std::vector<Collider2D*>& rescaled) {
  const Transform* t = collider.GetTransform();
  unsigned version = t->WorldVersion();
  if (version == collider._poseVersion) return;
  collider._poseVersion = version;
  Vector3 lossy = t->LossyScale();
  if (Vector2(lossy.x, lossy.y) != collider._shapeScale) {
    rescaled.push_back(&collider);  // rebuilt after the walk, as placing again edits the followers
    return;
  }
  Vector3 p = t->Position();
  // _ownBody is set here because Place makes followers only of colliders that have one.
  collider._ownBody->SetTransform(b2Vec2(p.x, p.y), AngleOf(t));
}

void Physics2DWorld::SyncTransforms() {
  std::vector<Collider2D*> rescaled;
  for (const Follower& follower : _followers.TakeMoved()) {
    if (follower.body) SyncBody(*follower.body);
    else SyncCollider(*follower.collider, rescaled);
  }
  for (Collider2D* c : rescaled) RefreshCollider(c);
}

std::vector<Collider2D*> Physics2DWorld::OverlapPointAll(Vector2 point) {
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
    Log::Error("2D overlap point must be finite");
    return {};
  }
  SyncTransforms();
  struct PointQuery final : b2QueryCallback {
    b2Vec2 point;
    std::vector<Collider2D*> found;
    bool ReportFixture(b2Fixture* fixture) override {
      // QueryAABB reports fixtures by their enlarged bounding boxes, so the exact shape test weeds
      // out near misses.
      if (fixture->TestPoint(point)) found.push_back(ColliderOf(fixture));
      // Returning true keeps the query going; false would end it at the first fixture.
      return true;
    }
  } query;
  query.point.Set(point.x, point.y);
  b2AABB box;
  box.lowerBound = query.point;
  box.upperBound = query.point;
  _world->QueryAABB(&query, box);
  // found is a member of a local, which return would copy without the explicit move.
  return std::move(query.found);
}

void Physics2DWorld::Simulate(float dt) {
  // A zero or negative step changes nothing and sends no events.
  if (dt <= 0) return;
  SyncTransforms();
  _world->Step(dt, kVelocityIterations, kPositionIterations);
  for (Rigidbody2D* body : _bodies) {
    // Sleeping bodies are skipped, so their transforms are not written each step; kinematic bodies
    // are written back like dynamic ones.
    if (body->BodyType() == RigidbodyType2D::Static || !body->_body->IsAwake()) continue;
    Transform* t = body->GetTransform();
    b2Vec2 p = body->_body->GetPosition();
    // The transform keeps its own z, while its rotation becomes a pure turn about Z.
    t->SetPositionAndRotation(Vector3(p.x, p.y, t->Position().z),
                              Rotation::AngleAxis(body->_body->GetAngle() * Mathf::Rad2Deg, Vector3(0, 0, 1)));
    // Read after the write, so the next sync sees no change and does not push the pose back and
    // wake the body.
    body->_poseVersion = t->WorldVersion();
  }
  ++_stepCount;
  std::vector<PendingEvent> events;
  for (b2Contact* contact = _world->GetContactList(); contact; contact = contact->GetNext()) {
    // A contact exists as soon as bounding boxes overlap; only touching shapes count.
    if (!contact->IsTouching()) continue;
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    if (!fa->IsSensor() && !fb->IsSensor()) continue;
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (!a || !b) continue;
    // Ordering by address gives a pair the same key whichever way round Box2D lists it.
    if (b < a) std::swap(a, b);
    // The value is the last step the pair touched. First touching at step 7 inserts it and gives
    // Enter; at step 8 it is found and gives Stay; apart at step 9 it still holds 8, so the loop
    // below sends Exit and erases it.
    auto [it, inserted] = _pairs.try_emplace(PairKey{a, b}, _stepCount);
    // A second contact of the same pair within one step adds no second event.
    if (!inserted && it->second == _stepCount) continue;
    it->second = _stepCount;
    events.push_back({inserted ? EventKind::Enter : EventKind::Stay, a, b});
  }
  for (auto it = _pairs.begin(); it != _pairs.end();) {
    if (it->second != _stepCount) {
      events.push_back({EventKind::Exit, const_cast<Collider2D*>(it->first.a), const_cast<Collider2D*>(it->first.b)});
      it = _pairs.erase(it);
    } else {
      ++it;
    }
  }
  // Listeners run after both loops, so they can add or remove colliders without upsetting the
  // contact list or the _pairs iterator.
  Deliver(events);
}

// Tells both sides of each event in order. A listener may remove either collider, so both are
// checked again before each side and each call, and the rest of that event is dropped once one is
// gone.
void Physics2DWorld::Deliver(const std::vector<PendingEvent>& events) {
  auto live = [](const Ref<Collider2D>& c) { return c && c->_registrySlot >= 0; };
  for (const PendingEvent& event : events) {
    for (int side = 0; side < 2; ++side) {
      if (!live(event.a) || !live(event.b)) break;
      Collider2D* self = side == 0 ? event.a.Get() : event.b.Get();
      Collider2D* other = side == 0 ? event.b.Get() : event.a.Get();
      // Gathered before the first call, so a listener that adds or removes components cannot
      // disturb the walk over Components.
      std::vector<Ref<Component>> listeners;
      auto collect = [&listeners](GameObject* go) {
        for (const auto& component : go->Components())
          if (dynamic_cast<ITriggerListener2D*>(component.get())) listeners.push_back(component.get());
      };
      collect(self->GetGameObject());
      Rigidbody2D* body = self->AttachedRigidbody();
      // The body's object hears its child colliders too; the comparison stops an object holding
      // both from being told twice.
      if (body && body->GetGameObject() != self->GetGameObject()) collect(body->GetGameObject());
      for (const Ref<Component>& ref : listeners) {
        if (!ref || !live(event.a) || !live(event.b)) continue;
        auto* listener = dynamic_cast<ITriggerListener2D*>(ref.Get());
        // Caught per listener, so one that throws does not keep the others from hearing the event.
        try {
          if (event.kind == EventKind::Enter) listener->OnTriggerEnter2D(other);
          else if (event.kind == EventKind::Stay) listener->OnTriggerStay2D(other);
          else listener->OnTriggerExit2D(other);
        } catch (const std::exception& e) {
          Log::Exception(e);
        } catch (...) {
          Log::UnknownException("a 2D trigger listener");
        }
      }
    }
  }
}

}  // namespace Engine
