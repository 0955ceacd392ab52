/*
 * Checks the ray, sweep, overlap and closest-point queries of Physics against a small scene whose
 * surfaces lie at round coordinates, so expected distances can be worked out by hand. The fixture
 * builds the scene again for each of its tests, and the tests read the collider, body, point,
 * normal and distance that a query writes into a RaycastHit. Several tests move, scale or replace
 * a shape and query at once, with no frame run in between, so a query has to see the scene as it
 * stands at the call. Table tests name their rows through SCOPED_TRACE, which tells which row
 * failed.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace Engine;

namespace {

// The trigger box and the capsule get no layer and are found under layer 0, so a mask can separate
// the wall, the ball and the rest.
constexpr int kWallLayer = 8;
constexpr int kPropLayer = 9;

// A row of shapes along +X: a box wall at x = 5, a sphere at x = 10 (on the prop layer),
// a trigger box at x = 2 and a capsule lying along Z at x = 15.
class QueriesTest : public ::testing::Test {
 protected:
  // The order along the +X axis matters to nearly all the expected values: zone, wall, ball,
  // capsule. Gravity is switched off, and nothing in the scene moves by itself.
  void SetUp() override {
    Physics::SetGravity({0, 0, 0});
    wall = GameObject::Create("Wall")->AddComponent<BoxCollider>();
    // Centred on x = 5, this spans x 4.5 to 5.5, and y and z from -2 to 2.
    wall->SetSize({1, 4, 4});
    wall->GetTransform()->SetPosition({5, 0, 0});
    wall->GetGameObject()->SetLayer(kWallLayer);

    sphere = GameObject::Create("Ball")->AddComponent<SphereCollider>();
    sphere->GetTransform()->SetPosition({10, 0, 0});
    sphere->GetGameObject()->SetLayer(kPropLayer);
    // The ball is the one shape here with a Rigidbody, which lets a test tell a body hit from a
    // static hit. Kinematic keeps it where it was placed.
    ballBody = sphere->GetGameObject()->AddComponent<Rigidbody>();
    ballBody->SetIsKinematic(true);

    trigger = GameObject::Create("Zone")->AddComponent<BoxCollider>();
    // The size stays at its default; the expected values take it as 1 m, so the zone spans x 1.5
    // to 2.5.
    trigger->SetIsTrigger(true);
    trigger->GetTransform()->SetPosition({2, 0, 0});

    capsule = GameObject::Create("Log")->AddComponent<CapsuleCollider>();
    // Direction 2 is the Z axis. The height of 6 includes the round caps, so the capsule reaches
    // from z = -3 to 3 and its straight part from -2.5 to 2.5.
    capsule->SetDirection(2);
    capsule->SetRadius(0.5f);
    capsule->SetHeight(6);
    capsule->GetTransform()->SetPosition({15, 0, 0});
  }

  // A member rather than a local of SetUp, so it exists before SetUp creates objects and lasts
  // through the test body. The pointers below are plain references to components; the fixture does
  // not delete them.
  Runtime runtime;
  BoxCollider* wall = nullptr;
  SphereCollider* sphere = nullptr;
  Rigidbody* ballBody = nullptr;
  BoxCollider* trigger = nullptr;
  CapsuleCollider* capsule = nullptr;
};

// Sets one bit per layer: {8} gives 256 and {0} gives 1. Layers must lie in 0 to 31, as the shift
// is done on an unsigned int; repeated layers do no harm.
unsigned MaskOf(std::initializer_list<int> layers) {
  unsigned mask = 0;
  for (int l : layers) mask |= 1u << l;
  return mask;
}

}  // namespace

TEST_F(QueriesTest, RaycastReportsTheNearestAcceptedShape) {
  struct Row {
    const char* name;
    Vector3 origin, direction;
    float maxDistance;
    unsigned mask;
    QueryTriggerInteraction triggers;
    // Also decides the expected return value; the fields below it are not read for a miss.
    const char* hitName;  // null: no hit
    Vector3 point, normal;
    float distance;
  };
  const unsigned all = Physics::kAllLayers;
  const unsigned noWall = all & ~MaskOf({kWallLayer});
  const unsigned defaultOnly = MaskOf({0});
  // Distances run from the origin to the near surface: the wall at 5 - 0.5 = 4.5, the ball at 10 -
  // 0.5 = 9.5, the capsule at 15 - 0.5 = 14.5. The 4.4 m ray therefore ends just short of the
  // wall. Direction {3, 0, 0} must still give 4.5, so distance is in metres and not in multiples
  // of the direction. The last rows expect a plain miss for a zero direction, a NaN origin and a
  // negative length.
  const Row rows[] = {
      // clang-format off
      {"ignoring triggers the wall comes first", {0, 0, 0}, {1, 0, 0}, 100, all, QueryTriggerInteraction::Ignore, "Wall",
       {4.5f, 0, 0}, {-1, 0, 0}, 4.5f},
      {"triggers on: the zone is nearer", {0, 0, 0}, {1, 0, 0}, 100, all, QueryTriggerInteraction::Collide, "Zone",
       {1.5f, 0, 0}, {-1, 0, 0}, 1.5f},
      {"global setting hits triggers", {0, 0, 0}, {1, 0, 0}, 100, all, QueryTriggerInteraction::UseGlobal, "Zone",
       {1.5f, 0, 0}, {-1, 0, 0}, 1.5f},
      {"masked wall: the ball behind it", {0, 0, 0}, {1, 0, 0}, 100, noWall, QueryTriggerInteraction::Ignore, "Ball",
       {9.5f, 0, 0}, {-1, 0, 0}, 9.5f},
      {"unnormalised direction", {0, 0, 0}, {3, 0, 0}, 100, all, QueryTriggerInteraction::Ignore, "Wall", {4.5f, 0, 0},
       {-1, 0, 0}, 4.5f},
      {"too short", {0, 0, 0}, {1, 0, 0}, 4.4f, all, QueryTriggerInteraction::Ignore, nullptr, {}, {}, 0},
      {"default layer only: the capsule", {0, 0, 0}, {1, 0, 0}, 100, defaultOnly, QueryTriggerInteraction::Ignore, "Log",
       {14.5f, 0, 0}, {-1, 0, 0}, 14.5f},
      {"from above onto the wall top", {5, 10, 0}, {0, -1, 0}, 100, all, QueryTriggerInteraction::Ignore, "Wall",
       {5, 2, 0}, {0, 1, 0}, 8},
      {"capsule side from above", {15, 5, 2}, {0, -1, 0}, 100, all, QueryTriggerInteraction::Ignore, "Log",
       {15, 0.5f, 2}, {0, 1, 0}, 4.5f},
      {"pointing away", {0, 0, 0}, {-1, 0, 0}, 100, all, QueryTriggerInteraction::Collide, nullptr, {}, {}, 0},
      {"zero direction", {0, 0, 0}, {0, 0, 0}, 100, all, QueryTriggerInteraction::Collide, nullptr, {}, {}, 0},
      {"not a number", {NAN, 0, 0}, {1, 0, 0}, 100, all, QueryTriggerInteraction::Collide, nullptr, {}, {}, 0},
      {"negative distance", {0, 0, 0}, {1, 0, 0}, -1, all, QueryTriggerInteraction::Collide, nullptr, {}, {}, 0},
      // clang-format on
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RaycastHit hit;
    bool found = Physics::Raycast(row.origin, row.direction, hit, row.maxDistance, row.mask, row.triggers);
    // ASSERT leaves the test on a mismatch, so the checks below do not follow a null collider.
    ASSERT_EQ(found, row.hitName != nullptr);
    if (!found) continue;
    EXPECT_EQ(hit.collider->GetGameObject()->Name(), row.hitName);
    EXPECT_NEAR(glm::length(hit.point - row.point), 0.0f, 0.02f);
    // The expected normal has unit length, so a dot product of 1 means that the reported one
    // points the same way.
    EXPECT_NEAR(glm::dot(hit.normal, row.normal), 1.0f, 1e-3f);
    EXPECT_NEAR(hit.distance, row.distance, 0.02f);
  }
}

// The ball has a Rigidbody, so the hit carries that body and its transform. The wall has none, so
// the transform falls back to the collider's own. The same hit object serves both casts, which
// also shows that the second one clears the body left by the first.
TEST_F(QueriesTest, HitNamesTheBodyAndItsTransform) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({10, 5, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider, sphere);
  EXPECT_EQ(hit.rigidbody, ballBody);
  EXPECT_EQ(hit.transform, ballBody->GetTransform());
  ASSERT_TRUE(Physics::Raycast({5, 5, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_EQ(hit.transform, wall->GetTransform());
}

TEST_F(QueriesTest, MovedStaticColliderIsHitWhereItNowIs) {
  // The wall now spans y 18 to 22, out of the way of a ray along y = 0, so the ball becomes the
  // first hit. The second ray starts above the wall and must find it at the new height.
  wall->GetTransform()->SetPosition({5, 20, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 100, Physics::kAllLayers, QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider, sphere);
  EXPECT_TRUE(Physics::Raycast({5, 30, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider, wall);
}

TEST_F(QueriesTest, RaycastAllListsEveryShapeNearestFirstAndFillsOnlyTheBuffer) {
  auto hits = Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, 100, Physics::kAllLayers, QueryTriggerInteraction::Collide);
  ASSERT_EQ(hits.size(), 4u);
  const char* order[] = {"Zone", "Wall", "Ball", "Log"};
  for (std::size_t i = 0; i < hits.size(); ++i) EXPECT_EQ(hits[i].collider->GetGameObject()->Name(), order[i]);

  // Three shapes qualify once triggers are ignored, but the buffer holds two. The two nearest are
  // kept and the return value counts what was written.
  std::array<RaycastHit, 2> small;
  EXPECT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {1, 0, 0}, small, 100, Physics::kAllLayers,
                                     QueryTriggerInteraction::Ignore),
            2);
  EXPECT_EQ(small[0].collider, wall);
  EXPECT_EQ(small[1].collider, sphere);
  // With room to spare the length limits the result: the zone at 1.5 and the wall at 4.5 are
  // within 7 m, the ball at 9.5 is not. Counting the zone relies on the default trigger setting.
  std::array<RaycastHit, 128> large;
  EXPECT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {1, 0, 0}, large, 7), 2);  // zone and wall within 7 m
}

// The distance of a sweep is how far the sphere's centre travels, while the point lies on the
// surface touched. That is why the distance is 4.0 but point.x is 4.5.
TEST_F(QueriesTest, SphereCastStopsWhereTheSphereFirstTouches) {
  RaycastHit hit;
  ASSERT_TRUE(
      Physics::SphereCast({0, 0, 0}, 0.5f, {1, 0, 0}, hit, 100, Physics::kAllLayers, QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider, wall);
  EXPECT_NEAR(hit.distance, 4.0f, 0.03f);  // face at 4.5 minus the radius
  EXPECT_NEAR(hit.point.x, 4.5f, 0.03f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);

  // Passing above the wall (top at y = 2) with a sphere that still grazes it.
  EXPECT_TRUE(Physics::SphereCast({0, 2.4f, 0}, 0.5f, {1, 0, 0}, hit, 100, MaskOf({kWallLayer})));
  // The underside decides: 2.4 - 0.5 = 1.9 is below the wall's top at 2 and touches, while 2.6 -
  // 0.5 = 2.1 clears it.
  EXPECT_FALSE(Physics::SphereCast({0, 2.6f, 0}, 0.5f, {1, 0, 0}, hit, 100, MaskOf({kWallLayer})));

  auto all = Physics::SphereCastAll({0, 0, 0}, 0.5f, {1, 0, 0}, 100, Physics::kAllLayers,
                                    QueryTriggerInteraction::Ignore);
  // Wall, ball and capsule; the zone is a trigger and is ignored.
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].collider, wall);
  EXPECT_EQ(all[2].collider, capsule);
}

TEST_F(QueriesTest, OverlapsFindShapesInsideTheVolume) {
  struct Row {
    const char* name;
    Vector3 center;
    float radius;
    unsigned mask;
    QueryTriggerInteraction triggers;
    std::size_t count;
  };
  // The wall's near face is at x = 4.5. A sphere at 3.8 with radius 0.8 reaches 4.6 and touches
  // it; one at 3.5 with radius 0.9 reaches 4.4 and does not. With radius 1.2 it covers 2.3 to 4.7,
  // which meets both the wall and the zone ending at 2.5.
  const Row rows[] = {
      {"around the wall", {5, 0, 0}, 0.2f, Physics::kAllLayers, QueryTriggerInteraction::Ignore, 1},
      {"reaching the wall face", {3.8f, 0, 0}, 0.8f, Physics::kAllLayers, QueryTriggerInteraction::Ignore, 1},
      {"short of the wall face", {3.5f, 0, 0}, 0.9f, Physics::kAllLayers, QueryTriggerInteraction::Ignore, 0},
      {"wall and zone", {3.5f, 0, 0}, 1.2f, Physics::kAllLayers, QueryTriggerInteraction::Collide, 2},
      {"zone ignored", {2, 0, 0}, 0.1f, Physics::kAllLayers, QueryTriggerInteraction::Ignore, 0},
      {"wall masked out", {5, 0, 0}, 0.2f, ~MaskOf({kWallLayer}), QueryTriggerInteraction::Ignore, 0},
      {"empty space", {0, 50, 0}, 3, Physics::kAllLayers, QueryTriggerInteraction::Collide, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Physics::OverlapSphere(row.center, row.radius, row.mask, row.triggers).size(), row.count);
    // CheckSphere must agree with OverlapSphere for the same arguments.
    EXPECT_EQ(Physics::CheckSphere(row.center, row.radius, row.mask, row.triggers), row.count > 0);
  }
  // The second argument holds half extents: 7.5 ± 3 covers x 4.5 to 10.5. The box meets the wall
  // just at its near face, and that contact is expected to count.
  auto boxHits = Physics::OverlapBox({7.5f, 0, 0}, {3, 0.5f, 0.5f}, IdentityRotation(), Physics::kAllLayers,
                                     QueryTriggerInteraction::Ignore);
  EXPECT_EQ(boxHits.size(), 2u);  // the wall and the ball
}

TEST_F(QueriesTest, ClosestPointLiesOnTheShapeOrIsThePointInside) {
  struct Row {
    const char* name;
    Collider* collider;
    Vector3 from, expected;
  };
  // A point outside is brought to the nearest surface point: {0, 10, 10} is clamped to the box
  // corner {4.5, 2, 2}. A point inside comes back unchanged. The capsule's tip is at z = 3, half
  // its height.
  const Row rows[] = {
      {"box face", wall, {0, 0, 0}, {4.5f, 0, 0}},       {"box corner", wall, {0, 10, 10}, {4.5f, 2, 2}},
      {"inside the box", wall, {5, 1, 1}, {5, 1, 1}},    {"sphere", sphere, {10, 4, 0}, {10, 0.5f, 0}},
      {"capsule cap", capsule, {15, 0, 10}, {15, 0, 3}}, {"capsule side", capsule, {12, 0, 1}, {14.5f, 0, 1}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_NEAR(glm::length(Physics::ClosestPoint(row.from, *row.collider) - row.expected), 0.0f, 1e-4f);
  }
  wall->GetTransform()->SetLocalScale({2, 1, 1});  // now 2 m thick: face at x = 4
  EXPECT_NEAR(wall->ClosestPoint({0, 0, 0}).x, 4.0f, 1e-4f);
  RaycastHit hit;
  // The ray must meet the scaled wall too, not just the direct ClosestPoint call, and no frame has
  // run since the scale changed.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 100, Physics::kAllLayers, QueryTriggerInteraction::Ignore));
  EXPECT_NEAR(hit.distance, 4.0f, 0.02f);
}

TEST(MeshColliderTest, StaticMeshIsHitAndABrokenMeshIsRefused) {
  Runtime runtime;
  auto quad = std::make_shared<TriangleMesh>();
  // A flat 10 by 10 m square at y = 0, made of two triangles that share the diagonal from corner 0
  // to corner 2.
  quad->vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
  quad->indices = {0, 1, 2, 0, 2, 3};
  auto* ground = GameObject::Create("Ground")->AddComponent<MeshCollider>();
  ground->SetSharedMesh(quad);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({1, 3, 1}, {0, -1, 0}, hit));
  EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);
  // The sign is left open, so the test does not depend on the winding of the triangles.
  EXPECT_NEAR(std::abs(hit.normal.y), 1.0f, 1e-3f);
  // The point lies beyond the edge at x = 5 and is brought back to it.
  EXPECT_NEAR(ground->ClosestPoint({9, 2, 0}).x, 5.0f, 1e-4f);

  std::vector<std::string> errors;
  Log::MessageReceived().Add([&](const std::string& text, const std::string&, LogType type) {
    if (type == LogType::Error) errors.push_back(text);
  });
  auto broken = std::make_shared<TriangleMesh>();
  broken->vertices = {{0, 0, 0}, {1, 0, 0}};
  // Index 7 points past the two vertices, which makes the mesh unusable.
  broken->indices = {0, 1, 7};
  ground->SetSharedMesh(broken);
  // The same ray hit the quad before, so a refused mesh also takes the previous shape out of the
  // world.
  EXPECT_FALSE(Physics::Raycast({1, 3, 1}, {0, -1, 0}, hit));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Ground"), std::string::npos);
}

// The casts start at the wall's centre. Masking down to the wall keeps the ball and the capsule
// from supplying a hit that would hide the result.
TEST_F(QueriesTest, CastsStartingInsideAShapeDoNotReportIt) {
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast({5, 0, 0}, {1, 0, 0}, hit, 100, MaskOf({kWallLayer})));
  EXPECT_FALSE(Physics::SphereCast({5, 0, 0}, 0.2f, {1, 0, 0}, hit, 100, MaskOf({kWallLayer})));
  ASSERT_TRUE(Physics::SphereCast({5, 0, 0}, 0.2f, {1, 0, 0}, hit, 100, MaskOf({kPropLayer})));
  EXPECT_EQ(hit.collider, sphere);
}

// A body whose shapes lie on different layers is still found through the shape a mask takes,
// and a ray or sweep refuses the whole body only when it takes none of them.
TEST_F(QueriesTest, ACompoundIsFoundThroughTheOneShapeTheMaskTakes) {
  // Cart has the body but no collider. Hull spans y 19.5 to 20.5 and Crate, 3 m higher, 22.5 to
  // 23.5, so a ray from y = 30 meets Crate first. With the wall mask it has to go on through Crate
  // to reach Hull.
  GameObject* cart = GameObject::Create("Cart");
  cart->GetTransform()->SetPosition({0, 20, 0});
  cart->AddComponent<Rigidbody>()->SetIsKinematic(true);
  GameObject* hull = GameObject::Create("Hull");
  hull->GetTransform()->SetParent(cart->GetTransform(), false);
  hull->GetTransform()->SetLocalPosition({0, 0, 0});
  hull->SetLayer(kWallLayer);
  hull->AddComponent<BoxCollider>();
  GameObject* crate = GameObject::Create("Crate");
  crate->GetTransform()->SetParent(cart->GetTransform(), false);
  crate->GetTransform()->SetLocalPosition({0, 3, 0});
  crate->SetLayer(kPropLayer);
  crate->AddComponent<BoxCollider>();
  runtime.RunFrames(1);
  // clang-format off
  const struct { unsigned mask; const char* hitName; } rows[] = {
      {MaskOf({kWallLayer}), "Hull"}, {MaskOf({kPropLayer}), "Crate"}, {MaskOf({0}), nullptr},
  };
  // clang-format on
  for (const auto& row : rows) {
    RaycastHit hit;
    const bool found = Physics::Raycast({0, 30, 0}, {0, -1, 0}, hit, 100, row.mask, QueryTriggerInteraction::Ignore);
    ASSERT_EQ(found, row.hitName != nullptr) << row.mask;
    if (found) {
      EXPECT_EQ(hit.collider->GetGameObject()->Name(), row.hitName);
    }
    // The sweep must list the one accepted shape, not the body's other shape as well. Layer 0
    // matches neither child and gives an empty list.
    const auto swept = Physics::SphereCastAll({0, 30, 0}, 0.2f, {0, -1, 0}, 100, row.mask,
                                              QueryTriggerInteraction::Ignore);
    ASSERT_EQ(swept.size(), row.hitName ? 1u : 0u) << row.mask;
    if (row.hitName) {
      EXPECT_EQ(swept[0].collider->GetGameObject()->Name(), row.hitName);
    }
  }
}
