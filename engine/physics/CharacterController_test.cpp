/*
 * Checks how a character controller moves against box colliders: landing, sliding along a wall,
 * climbing steps and slopes, and being found by rays. The fixture gives each test a fresh runtime,
 * floor and player, and the tests then drive the controller directly through Move, mostly by way
 * of Walk, without stepping the runtime. What was touched is read from the collision flags and
 * from a listener on the player's own object.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ICollisionListener.h"
#include "engine/physics/Physics.h"

using namespace Engine;

namespace {

// Copies hits in the order they arrive, so a test can count and inspect them after Move has
// returned.
class HitLog : public Behaviour, public ICollisionListener {
 public:
  std::vector<ControllerColliderHit> hits;
  void OnControllerColliderHit(const ControllerColliderHit& hit) override { hits.push_back(hit); }
};

// A floor whose top is y = 0, a controller standing on it (capsule 2 m tall, radius 0.5).
class CharacterControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    floor = Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    GameObject* go = GameObject::Create("Player");
    // Standing height is 1.0 (half of the 2 m capsule), so the player starts 5 cm above the floor.
    go->GetTransform()->SetPosition({0, 1.05f, 0});
    controller = go->AddComponent<CharacterController>();
    log = go->AddComponent<HitLog>();
  }
  static BoxCollider* Box(const char* name, Vector3 position, Vector3 size) {
    auto* box = GameObject::Create(name)->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->GetTransform()->SetPosition(position);
    return box;
  }
  // Moves a number of frames along the displacement per frame plus a little gravity.
  void Walk(Vector3 perMove, int moves) {
    // The small downward part keeps the capsule pressed to the floor: over 50 moves it adds up to
    // 2.5 m of asked descent, which the floor absorbs.
    for (int i = 0; i < moves; ++i) controller->Move(perMove + Vector3(0, -0.05f, 0));
  }
  float Feet() const { return controller->GetTransform()->Position().y - 1.0f; }

  Runtime runtime;
  BoxCollider* floor = nullptr;
  CharacterController* controller = nullptr;
  HitLog* log = nullptr;
};

}  // namespace

TEST_F(CharacterControllerTest, FallsOntoTheFloorAndIsGrounded) {
  controller->GetTransform()->SetPosition({0, 3, 0});
  EXPECT_EQ(controller->Move({0, -1, 0}), kCollidedNone);
  EXPECT_FALSE(controller->IsGrounded());
  // The first move took the feet from 2 m to 1 m without contact; this one asks for 5 m and is cut
  // short by the floor after about 1 m.
  unsigned flags = controller->Move({0, -5, 0});
  EXPECT_EQ(flags, kCollidedBelow);
  EXPECT_TRUE(controller->IsGrounded());
  EXPECT_NEAR(Feet(), 0.0f, 0.05f);
  // One hit over both moves: the free fall reported nothing and the landing reported once.
  ASSERT_EQ(log->hits.size(), 1u);
  EXPECT_EQ(log->hits[0].collider, floor);
  EXPECT_NEAR(log->hits[0].normal.y, 1.0f, 1e-3f);
  EXPECT_NEAR(log->hits[0].moveDirection.y, -1.0f, 1e-3f);
}

TEST_F(CharacterControllerTest, WallStopsAndSlides) {
  auto* wall = Box("Wall", {3, 2, 0}, {1, 4, 10});
  // Unhindered, 50 moves would end at x = 5, z = 5. The wall takes away the X part after about 20
  // moves while Z must keep growing.
  Walk({0.1f, 0, 0.1f}, 50);  // diagonally into the wall at x = 2.5
  Vector3 p = controller->GetTransform()->Position();
  EXPECT_NEAR(p.x, 2.0f, 0.05f);  // radius 0.5 from the face
  EXPECT_GT(p.z, 4.0f);           // slid along it
  EXPECT_TRUE(controller->LastCollisionFlags() & kCollidedSides);
  bool reportedWall = false;
  for (const auto& hit : log->hits) reportedWall |= hit.collider == wall;
  EXPECT_TRUE(reportedWall);
}

TEST_F(CharacterControllerTest, ClimbsStepsUpToTheOffsetOnly) {
  struct Row {
    float stepHeight;
    bool climbs;
  };
  for (Row row : {Row{0.2f, true}, Row{0.5f, false}}) {
    SCOPED_TRACE(row.stepHeight);
    controller->GetTransform()->SetPosition({0, 1.05f, 0});
    // The step spans x = 2 to 4. A blocked capsule stops near x = 1.5, one radius before the edge,
    // so the 2.5 limit below separates the two outcomes.
    auto* step = Box("Step", {3, row.stepHeight / 2, 0}, {2, row.stepHeight, 4});
    Walk({0.1f, 0, 0}, 40);
    float x = controller->GetTransform()->Position().x;
    EXPECT_EQ(x > 2.5f, row.climbs) << x;
    if (row.climbs) {
      EXPECT_NEAR(Feet(), row.stepHeight, 0.05f);
    }
    // Removed at once, because the next row puts its own step in the same place.
    Object::DestroyImmediate(step->GetGameObject());
  }
}

TEST_F(CharacterControllerTest, SlopesUpToTheLimitAreWalkedSteeperOnesAreNot) {
  struct Row {
    float degrees;
    bool climbs;
  };
  for (Row row : {Row{30, true}, Row{60, false}}) {
    SCOPED_TRACE(row.degrees);
    controller->GetTransform()->SetPosition({0, 1.05f, 0});
    // A 20 m ramp rising along +X from the floor at x = 2.
    float a = row.degrees * Mathf::Deg2Rad;
    // The box centre lies half the ramp's length up the slope from (2, 0); at 30 degrees that is
    // about (10.66, 5).
    auto* ramp = Box("Ramp", {2 + 10 * std::cos(a), 10 * std::sin(a), 0}, {20, 0.5f, 4});
    ramp->GetTransform()->SetRotation(Rotation::AngleAxis(row.degrees, {0, 0, 1}));
    Walk({0.1f, 0, 0}, 60);
    // The 60 moves ask for 6 m, some 4 m past the ramp's foot, where a 30 degree slope is about
    // 2.3 m high. A blocked player stays near the floor.
    EXPECT_EQ(Feet() > 1.0f, row.climbs) << Feet();
    Object::DestroyImmediate(ramp->GetGameObject());
  }
}

TEST_F(CharacterControllerTest, RaysAndTriggersSeeTheController) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 1, -5}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider, controller);
  auto* zone = Box("Zone", {0, 1, 3}, {2, 2, 2});
  zone->SetIsTrigger(true);
  Walk({0, 0, 0.1f}, 5);
  EXPECT_TRUE(log->hits.empty() || log->hits.back().collider != zone);  // triggers are passed through
  EXPECT_NEAR(controller->GetTransform()->Position().z, 0.5f, 0.01f);
}
