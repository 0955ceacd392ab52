#include "game/gameplay/ShadowProjection.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/Expect.h"
#include "engine/testing/TestWorld.h"

namespace Game::Scripts {
namespace {

using Engine::GameObject;
using Engine::Vector3;
using Engine::Testing::ExpectNear;

class Shadows : public ::testing::Test {
 protected:
  Shadows() {
    GameObject* ground = GameObject::Create("Ground");
    ground->GetTransform()->SetPosition({0, -0.5f, 0});
    ground->GetTransform()->SetLocalScale({40, 1, 40});
    ground->AddComponent<Engine::BoxCollider>();
    // A trigger volume between the object and the ground: no surface for a shadow.
    GameObject* zone = GameObject::Create("Zone");
    zone->GetTransform()->SetPosition({0, 1, 0});
    zone->GetTransform()->SetLocalScale({40, 0.5f, 40});
    zone->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
    material->SetShader("transparent");
    floating->GetTransform()->SetPosition({0, 3, 0});
    projection = floating->AddComponent<ShadowProjection>();
    projection->SetUp(material, 0.8f);
    world.runtime().RunFrames(1);
  }
  Vector3 ShadowAt() const { return projection->ShadowObject()->GetTransform()->Position(); }

  Engine::Testing::TestWorld world;
  std::shared_ptr<Engine::Material> material = std::make_shared<Engine::Material>();
  GameObject* floating = GameObject::Create("Balloon");
  ShadowProjection* projection = nullptr;
};

}  // namespace

// A flat quad a diameter wide under the object, with the shadow material and its radius on
// the renderer's own copy.
TEST_F(Shadows, TheQuadLiesFlatWithTheMaterialAndItsRadius) {
  GameObject* shadow = projection->ShadowObject();
  ASSERT_NE(shadow, nullptr);
  EXPECT_EQ(shadow->GetTransform()->Parent(), floating->GetTransform());
  ExpectNear(shadow->GetTransform()->LocalScale(), Vector3(1.6f, 1.6f, 1), "scale");
  // The quad's face looks along its local -Z.
  ExpectNear(shadow->GetTransform()->Rotation() * Vector3(0, 0, -1), Vector3(0, 1, 0), "the face points up");
  auto* renderer = shadow->GetComponent<Engine::MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_FLOAT_EQ(renderer->GetMaterial()->GetFloat(ShadowProjection::kRadiusProperty), 0.8f);
  EXPECT_EQ(material->GetFloat(ShadowProjection::kRadiusProperty), 0) << "the shared material is untouched";
}

// The shadow follows the object over the ground, through trigger volumes; out of the ray's
// ten metres it stays at the last point it found.
TEST_F(Shadows, TheShadowLiesOnTheGroundWithinTenMetresAndStaysPutBeyond) {
  // clang-format off
  const struct { Vector3 object; Vector3 shadow; } rows[] = {
      {{0, 3, 0},   {0, 0.01f, 0}},
      {{2, 9.9f, 1}, {2, 0.01f, 1}},
      {{4, 12, 4},  {2, 0.01f, 1}},  // 12 m up: nothing in reach
      {{5, 1.5f, 5}, {5, 0.01f, 5}},
  };
  // clang-format on
  for (const auto& row : rows) {
    floating->GetTransform()->SetPosition(row.object);
    world.runtime().RunFrames(1);
    ExpectNear(ShadowAt(), row.shadow, "object at y " + std::to_string(row.object.y));
  }
}

}  // namespace Game::Scripts
