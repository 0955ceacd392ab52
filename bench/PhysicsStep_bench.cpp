// One physics step of a tower-like scene (2,000 static boxes, 50 walking capsules, 200
// trigger zones) through the engine's physics world, against the same scene stepped in
// Bullet directly with the same world configuration. On the engine side each zone has a
// listener, as a game's zones do, so the trigger events are worked out and delivered; the
// Bullet side counts the touching pairs. The two sides run as interleaved repetitions and
// the last line prints the ratio of their medians.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "InterleavedRuns.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ICollisionListener.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

constexpr int kStaticBoxes = 2000;
constexpr int kCapsules = 50;
constexpr int kTriggers = 200;
constexpr float kStep = 0.02f;
constexpr int kWarmUpSteps = 50;

// A spiral of platforms around the tower's axis, 0.15 m higher each.
struct Placement {
  float x, y, z;
};
Placement Platform(int i) {
  float angle = static_cast<float>(i) * 0.35f;
  float radius = 8.0f + static_cast<float>(i % 4) * 2.0f;
  return {radius * std::cos(angle), static_cast<float>(i) * 0.15f, radius * std::sin(angle)};
}
Placement Trigger(int i) { return Platform(i * 10 + 5); }
Placement Capsule(int i) {
  Placement p = Platform(i * 40);
  return {p.x, p.y + 1.5f, p.z};
}
// A capsule that walked off the tower starts again at its spawn point.
constexpr float kFallLimit = -5.0f;

// Each capsule walks at 2 m/s, its heading turning slowly with the step count.
void Heading(int capsule, int step, float& vx, float& vz) {
  float a = static_cast<float>(capsule) + static_cast<float>(step) * 0.01f;
  vx = 2.0f * std::cos(a);
  vz = 2.0f * std::sin(a);
}

// Counts the climbers that entered its zone.
class ZoneListener : public Engine::Behaviour, public Engine::ICollisionListener {
 public:
  int entries = 0;
  void OnTriggerEnter(Engine::Collider*) override { ++entries; }
};

void EngineStep(benchmark::State& state) {
  using namespace Engine;
  Log::SetEcho(false);
  Runtime runtime;
  std::vector<ZoneListener*> zones;
  for (int i = 0; i < kStaticBoxes; ++i) {
    Placement p = Platform(i);
    auto* box = GameObject::Create("Platform")->AddComponent<BoxCollider>();
    box->SetSize({2, 0.5f, 2});
    box->GetTransform()->SetPosition({p.x, p.y, p.z});
  }
  for (int i = 0; i < kTriggers; ++i) {
    Placement p = Trigger(i);
    auto* zone = GameObject::Create("Zone")->AddComponent<BoxCollider>();
    zone->SetSize({3, 3, 3});
    zone->SetIsTrigger(true);
    zone->GetTransform()->SetPosition({p.x, p.y + 1.5f, p.z});
    zones.push_back(zone->GetGameObject()->AddComponent<ZoneListener>());
  }
  std::vector<Rigidbody*> capsules;
  for (int i = 0; i < kCapsules; ++i) {
    Placement p = Capsule(i);
    GameObject* go = GameObject::Create("Climber");
    go->GetTransform()->SetPosition({p.x, p.y, p.z});
    go->AddComponent<CapsuleCollider>()->SetRadius(0.3f);
    auto* body = go->AddComponent<Rigidbody>();
    body->SetConstraints(kFreezeRotation);
    capsules.push_back(body);
  }
  PhysicsWorld& world = PhysicsWorld::Current();
  int step = 0;
  auto stepOnce = [&] {
    for (int i = 0; i < kCapsules; ++i) {
      float vx, vz;
      Heading(i, step, vx, vz);
      Rigidbody* body = capsules[static_cast<std::size_t>(i)];
      if (body->Position().y < kFallLimit) {
        Placement p = Capsule(i);
        body->SetPosition({p.x, p.y, p.z});
        body->SetVelocity({0, 0, 0});
      }
      body->SetVelocity({vx, body->Velocity().y, vz});
    }
    world.Simulate(kStep);
    ++step;
  };
  for (int i = 0; i < kWarmUpSteps; ++i) stepOnce();
  for (auto _ : state) stepOnce();
  float height = 0;
  for (Rigidbody* body : capsules) height += body->Position().y;
  state.counters["mean height"] = height / kCapsules;
  int entries = 0;
  for (ZoneListener* zone : zones) entries += zone->entries;
  state.counters["zone entries"] = entries;
}

void BulletStep(benchmark::State& state) {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher(&configuration);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
  world.setGravity(btVector3(0, -9.81f, 0));
  world.setForceUpdateAllAabbs(false);

  btBoxShape platformShape(btVector3(1, 0.25f, 1));
  btBoxShape zoneShape(btVector3(1.5f, 1.5f, 1.5f));
  btCapsuleShape capsuleShape(0.3f, 1.4f);
  // The engine's choices for the same shapes: a 1 cm margin and a combined friction of 0.6.
  platformShape.setMargin(0.01f);
  zoneShape.setMargin(0.01f);
  const float friction = std::sqrt(0.6f);
  std::vector<std::unique_ptr<btCollisionObject>> statics;
  for (int i = 0; i < kStaticBoxes + kTriggers; ++i) {
    bool zone = i >= kStaticBoxes;
    Placement p = zone ? Trigger(i - kStaticBoxes) : Platform(i);
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(zone ? &zoneShape : &platformShape);
    object->setFriction(friction);
    object->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y + (zone ? 1.5f : 0), p.z)));
    object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                              (zone ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    // Static objects never test against each other, as Bullet does for static rigid bodies,
    // and sleep so that Bullet does not recompute their bounds every step.
    object->setActivationState(ISLAND_SLEEPING);
    world.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                             btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    statics.push_back(std::move(object));
  }
  std::vector<std::unique_ptr<btRigidBody>> capsules;
  btVector3 inertia;
  capsuleShape.calculateLocalInertia(1, inertia);
  for (int i = 0; i < kCapsules; ++i) {
    Placement p = Capsule(i);
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &capsuleShape, inertia);
    auto body = std::make_unique<btRigidBody>(info);
    body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
    body->setAngularFactor(btVector3(0, 0, 0));
    body->setFriction(friction);
    world.addRigidBody(body.get());
    capsules.push_back(std::move(body));
  }
  int step = 0;
  std::size_t touching = 0;
  auto stepOnce = [&] {
    for (int i = 0; i < kCapsules; ++i) {
      float vx, vz;
      Heading(i, step, vx, vz);
      btRigidBody& body = *capsules[static_cast<std::size_t>(i)];
      if (body.getWorldTransform().getOrigin().y() < kFallLimit) {
        Placement p = Capsule(i);
        body.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
        body.setInterpolationWorldTransform(body.getWorldTransform());
        body.setLinearVelocity(btVector3(0, 0, 0));
      }
      body.setLinearVelocity(btVector3(vx, body.getLinearVelocity().y(), vz));
      body.activate(true);
    }
    world.stepSimulation(kStep, 0, kStep);
    // The least a game needs from a step: which pairs touch.
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m)
      touching += dispatcher.getManifoldByIndexInternal(m)->getNumContacts() > 0;
    ++step;
  };
  for (int i = 0; i < kWarmUpSteps; ++i) stepOnce();
  for (auto _ : state) stepOnce();
  benchmark::DoNotOptimize(touching);
  float height = 0;
  for (auto& body : capsules) height += body->getWorldTransform().getOrigin().y();
  state.counters["mean height"] = height / kCapsules;
  for (auto& body : capsules) world.removeRigidBody(body.get());
  for (auto& object : statics) world.removeCollisionObject(object.get());
}

}  // namespace

BENCHMARK(EngineStep)->Unit(benchmark::kMicrosecond)->MinTime(0.3)->Repetitions(7);
BENCHMARK(BulletStep)->Unit(benchmark::kMicrosecond)->MinTime(0.3)->Repetitions(7);

int main(int argc, char** argv) {
  const auto medians = Bench::RunInterleaved(argc, argv);
  std::printf("physics step ratio (engine / Bullet): %.3f\n", Bench::Ratio(medians, "EngineStep", "BulletStep"));
  return 0;
}
