/*
 * Checks the boxes reported by primitive meshes and by mesh, sprite and particle renderers, and
 * the ray, point and overlap queries of Bounds itself. Each test that needs objects creates its
 * own Runtime first, since game objects and the primitive cache belong to the current one.
 * Expected values are worked out by hand from sizes, pivots and transforms.
 */
#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Expect.h"

using namespace Engine;
using Engine::Testing::ExpectNear;

namespace {

constexpr float kTolerance = 1e-4f;

TEST(Bounds, PrimitiveShapesHaveTheirDocumentedSizes) {
  Runtime runtime;
  struct Row {
    PrimitiveType type;
    Vector3 size;
  };
  const Row rows[] = {
      {PrimitiveType::Cube, {1, 1, 1}},     {PrimitiveType::Sphere, {1, 1, 1}},  {PrimitiveType::Capsule, {1, 2, 1}},
      {PrimitiveType::Cylinder, {1, 2, 1}}, {PrimitiveType::Plane, {10, 0, 10}}, {PrimitiveType::Quad, {1, 1, 0}},
  };
  for (const Row& row : rows) {
    auto mesh = PrimitiveMesh::Get(row.type);
    ASSERT_NE(mesh, nullptr);
    ExpectNear(mesh->LocalBounds().Size(), row.size, kTolerance);
    ExpectNear(mesh->LocalBounds().center, {0, 0, 0}, kTolerance);
    // Every triangle winds so that its face normal agrees with its vertices' normals.
    const auto& v = mesh->Vertices();
    const auto& n = mesh->Normals();
    const auto& t = mesh->Triangles();
    for (std::size_t i = 0; i < t.size(); i += 3) {
      Vector3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
      // The slightly negative limit allows for rounding in triangles with very little area.
      EXPECT_GE(glm::dot(face, n[t[i]] + n[t[i + 1]] + n[t[i + 2]]), -1e-6f) << mesh->Name() << " triangle " << i / 3;
    }
  }
  // Compares pointers: a second Get must return the cached mesh, not an equal new one.
  EXPECT_EQ(PrimitiveMesh::Get(PrimitiveType::Cube), PrimitiveMesh::Get(PrimitiveType::Cube));
}

TEST(Bounds, RendererBoundsFollowTheTransformHierarchy) {
  Runtime runtime;
  auto* parent = GameObject::Create("Parent");
  parent->GetTransform()->SetPosition({10, 0, 0});
  parent->GetTransform()->SetLocalScale({2, 2, 2});
  auto* cube = GameObject::Create("Cube");
  cube->GetTransform()->SetParent(parent->GetTransform(), false);
  cube->GetTransform()->SetLocalPosition({0, 1, 0});
  cube->GetTransform()->SetLocalEulerAngles({0, 45, 0});
  cube->AddComponent<MeshFilter>()->SetPrimitive(PrimitiveType::Cube);
  auto* renderer = cube->AddComponent<MeshRenderer>();

  Bounds b = renderer->GetBounds();
  // The parent's scale applies to the child's offset as well: (10,0,0) + 2 * (0,1,0) = (10,2,0).
  ExpectNear(b.center, {10, 2, 0}, kTolerance);
  const float diagonal = 2.0f * std::sqrt(2.0f);  // a 2 m cube turned 45° about Y
  // The box stays aligned to the world axes, so turning the cube widens it in X and Z to about
  // 2.83 m, while its height stays 2.
  ExpectNear(b.Size(), {diagonal, 2, diagonal}, kTolerance);

  // Without a mesh the bounds shrink to the position.
  auto* empty = GameObject::Create("Empty")->AddComponent<MeshRenderer>();
  ExpectNear(empty->GetBounds().Size(), {0, 0, 0}, kTolerance);
}

TEST(Bounds, SpriteBoundsUseThePivotAndFlips) {
  Runtime runtime;
  auto texture = std::make_shared<Texture2D>(200, 100);
  auto* renderer = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
  renderer->SetSprite(Sprite::Create(texture, {0, 0, 200, 100}, {0, 0}));  // 2 x 1 m, pivot at the corner
  ExpectNear(renderer->GetBounds().Min(), {0, 0, 0}, kTolerance);
  ExpectNear(renderer->GetBounds().Max(), {2, 1, 0}, kTolerance);
  renderer->SetFlipX(true);
  // The flip mirrors about the pivot, not the sprite's centre, so the X range 0..2 becomes -2..0.
  ExpectNear(renderer->GetBounds().Min(), {-2, 0, 0}, kTolerance);
  renderer->SetDrawMode(SpriteDrawMode::Sliced);
  renderer->SetSize({4, 3});
  // In sliced mode the size set on the renderer replaces the sprite's natural 2 x 1 m.
  ExpectNear(renderer->GetBounds().Size(), {4, 3, 0}, kTolerance);
}

TEST(Bounds, RayAndBoxQueries) {
  // The arguments are centre and full size, so this box spans -1..1 on each axis. The first ray
  // below starts at z = -5 and meets the face at z = -1 after 4 m.
  Bounds box({0, 0, 0}, {2, 2, 2});
  struct Row {
    Ray ray;
    bool hits;
    float distance;
  };
  const Row rows[] = {
      {Ray({0, 0, -5}, {0, 0, 1}), true, 4},
      {Ray({0, 0, 0}, {1, 0, 0}), true, 0},  // from inside
      {Ray({0, 3, -5}, {0, 0, 1}), false, 0},
      {Ray({0, 0, -5}, {0, 0, -1}), false, 0},  // pointing away
  };
  for (const Row& row : rows) {
    float d = -1;
    EXPECT_EQ(box.IntersectRay(row.ray, d), row.hits);
    // The distance is checked for hits alone; on a miss the test expects nothing of it.
    if (row.hits) {
      EXPECT_NEAR(d, row.distance, 1e-5f);
    }
  }
  // A corner point counts as inside.
  EXPECT_TRUE(box.Contains({1, 1, 1}));
  EXPECT_FALSE(box.Contains({1.01f, 0, 0}));
  // This box starts at x = 1, exactly where the first one ends, and touching counts as
  // intersecting. The next starts at 1.1 and leaves a gap.
  EXPECT_TRUE(box.Intersects(Bounds({2, 0, 0}, {2, 2, 2})));
  EXPECT_FALSE(box.Intersects(Bounds({2.1f, 0, 0}, {2, 2, 2})));
}

TEST(Bounds, ParticleRenderersEncloseTheirLiveParticles) {
  Runtime runtime;
  auto* go = GameObject::Create("sparks");
  go->GetTransform()->SetPosition({1, 2, 3});
  auto* particles = go->AddComponent<ParticleSystem>();
  // Clears the system and stops its own emission, so that the particles present later are just
  // those the test emits.
  particles->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  auto* look = go->AddComponent<ParticleSystemRenderer>();
  // With no particles the box must sit at the object's position with no size.
  ExpectNear(look->GetBounds().center, {1, 2, 3}, kTolerance);
  ExpectNear(look->GetBounds().Size(), {0, 0, 0}, kTolerance);

  // Two particles flying apart along X for a second, each a metre across.
  particles->SetShapeAngle(0);
  particles->SetStartSpeed(1);
  particles->SetStartSize(1);
  particles->Emit(1);
  // Turning the object between the two emits sends the first particle along +Z and the second
  // along +X. The first keeps its direction after the turn.
  go->GetTransform()->SetRotation(glm::angleAxis(glm::radians(90.0f), Vector3(0, 1, 0)));
  particles->Emit(1);
  particles->Advance(1);
  // After one second at 1 m/s the particles are at (1,2,4) and (2,2,3). With half a metre added on
  // each side the box runs from (0.5,1.5,2.5) to (2.5,2.5,4.5), which gives this centre and the
  // size below.
  ExpectNear(look->GetBounds().center, {1.5f, 2, 3.5f}, kTolerance);
  ExpectNear(look->GetBounds().Size(), {2, 1, 2}, kTolerance);
}

}  // namespace
