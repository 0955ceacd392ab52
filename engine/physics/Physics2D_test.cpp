/*
 * Drives 2D triggers and bodies through whole runtime frames and checks which callbacks arrive.
 * The fixture puts a 2 by 2 trigger box at the origin with a counter beside it, and tests send
 * circles into it by velocity or by placing them there. The counters are plain tallies, so a test
 * that runs in stages reads them between runs.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ITriggerListener2D.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/Rigidbody2D.h"

using namespace Engine;

namespace {

// With equal frame and fixed deltas, frames and physics steps keep pace: one second of run time is
// 50 steps of 0.02 s.
RuntimeOptions StepOptions() {
  RuntimeOptions options;
  options.frameDelta = 0.02f;
  options.fixedDelta = 0.02f;
  return options;
}

class Counter2D : public Behaviour, public ITriggerListener2D {
 public:
  int enter = 0, stay = 0, exit = 0;
  Collider2D* last = nullptr;
  void OnTriggerEnter2D(Collider2D* other) override { ++enter, last = other; }
  void OnTriggerStay2D(Collider2D* other) override { ++stay, last = other; }
  void OnTriggerExit2D(Collider2D* other) override { ++exit, last = other; }
};

class Physics2DTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without gravity a mover keeps to the line y = 0; the falling test turns it back on for
    // itself.
    Physics2DWorld::Current().SetGravity({0, 0});
    zone = GameObject::Create("Zone")->AddComponent<BoxCollider2D>();
    zone->SetSize({2, 2});
    zone->SetIsTrigger(true);
    zoneCounter = zone->GetGameObject()->AddComponent<Counter2D>();
  }
  // A dynamic body at x = -5 whose circle collider sits on a child object.
  Rigidbody2D* MakeMover(float speed) {
    GameObject* root = GameObject::Create("Mover");
    root->GetTransform()->SetPosition({-5, 0, 0});
    auto* body = root->AddComponent<Rigidbody2D>();
    GameObject* child = GameObject::Create("Hitbox");
    // Passing false keeps the child's local pose, so the circle lands on the root at x = -5.
    // Keeping its world pose would leave it at the origin, already inside the zone.
    child->GetTransform()->SetParent(root->GetTransform(), false);
    child->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    body->SetVelocity({speed, 0});
    return body;
  }

  // Built with the fixture, before SetUp asks for the current world, and new for each test.
  Runtime runtime{StepOptions()};
  BoxCollider2D* zone = nullptr;
  Counter2D* zoneCounter = nullptr;
};

}  // namespace

TEST_F(Physics2DTest, BodyPassingThroughATriggerEntersStaysAndExitsOnce) {
  Rigidbody2D* mover = MakeMover(5);
  auto* moverCounter = mover->GetGameObject()->AddComponent<Counter2D>();
  runtime.RunFor(1.0f);  // inside the zone from about 0.75 s
  EXPECT_EQ(zoneCounter->enter, 1);
  EXPECT_EQ(zoneCounter->exit, 0);
  ASSERT_NE(zoneCounter->last, nullptr);
  EXPECT_EQ(zoneCounter->last->AttachedRigidbody(), mover);
  EXPECT_EQ(moverCounter->enter, 1);  // the body's object hears its child's collider
  // The circle leaves when its centre passes 1 + 0.25, at 6.25 / 5 = 1.25 s, well within the 2.5 s
  // run so far.
  runtime.RunFor(1.5f);
  EXPECT_EQ(zoneCounter->enter, 1);
  EXPECT_EQ(zoneCounter->exit, 1);
  EXPECT_GT(zoneCounter->stay, 3);
  EXPECT_NEAR(mover->GetTransform()->Position().x, -5 + 5 * 2.5f, 0.2f);
}

TEST_F(Physics2DTest, StaticBodiesAndMaskedLayersCauseNoEvents) {
  struct Row {
    const char* name;
    RigidbodyType2D type;
    bool ignoreLayers;
    int expectedEnters;
  };
  const Row rows[] = {{"dynamic", RigidbodyType2D::Dynamic, false, 1},
                      {"static", RigidbodyType2D::Static, false, 0},
                      {"ignored layers", RigidbodyType2D::Dynamic, true, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Called with false as well, so a row does not depend on the pair's earlier state.
    Physics2DWorld::Current().IgnoreLayerCollision(0, 9, row.ignoreLayers);
    GameObject* go = GameObject::Create("Visitor");
    go->SetLayer(9);
    auto* body = go->AddComponent<Rigidbody2D>();
    body->SetBodyType(row.type);
    go->AddComponent<CircleCollider2D>();
    zoneCounter->enter = 0;
    runtime.RunFor(0.2f);
    EXPECT_EQ(zoneCounter->enter, row.expectedEnters);
    // The visitor must be gone, and the world stepped, before the next row puts another in the
    // same place.
    Object::DestroyImmediate(go);
    runtime.RunFor(0.1f);
  }
}

TEST_F(Physics2DTest, DestroyedColliderStopsReportingWithoutExit) {
  Rigidbody2D* mover = MakeMover(0);
  mover->GetTransform()->SetPosition({0, 0, 0});
  runtime.RunFor(0.2f);
  ASSERT_EQ(zoneCounter->enter, 1);
  int stays = zoneCounter->stay;
  Object::Destroy(mover->GetGameObject());
  runtime.RunFor(0.5f);
  // One more stay is tolerated around the destruction, but not a continuing stream.
  EXPECT_LE(zoneCounter->stay, stays + 1);
  EXPECT_EQ(zoneCounter->exit, 0);
}

TEST_F(Physics2DTest, DynamicBodyFallsOntoAStaticBox) {
  Physics2DWorld::Current().SetGravity({0, -9.81f});
  auto* floor = GameObject::Create("Floor")->AddComponent<BoxCollider2D>();
  floor->SetSize({20, 1});
  floor->GetTransform()->SetPosition({0, -5, 0});
  GameObject* ball = GameObject::Create("Ball");
  ball->GetTransform()->SetPosition({3, 0, 0});
  ball->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
  ball->AddComponent<Rigidbody2D>();
  runtime.RunFor(3.0f);
  // The floor's top is at -5 + 0.5 = -4.5, so a ball of radius 0.5 rests with its centre at -4.
  EXPECT_NEAR(ball->GetTransform()->Position().y, -4.0f, 0.05f);
}
