#include "game/gameplay/CharacterShadow.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/Expect.h"
#include "engine/testing/TestWorld.h"

namespace Game::Scripts::Level {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// Flat ground with its top at y = 0 under a character in a group, and the shadow set up for it.
class ShadowTest : public ::testing::Test {
 protected:
  ShadowTest() {
    Ground("Ground", {0, -0.5f, 0}, 0);
    group = GameObject::Create("Players");
    character = GameObject::Create("Character");
    character->GetTransform()->SetParent(group->GetTransform());
    GameObject* shadowObject = GameObject::Create("BlobShadow");
    shadowObject->SetActive(false);
    GameObject* blob = GameObject::Create("Blob");
    blob->GetTransform()->SetParent(shadowObject->GetTransform());
    blob->AddComponent<Engine::MeshFilter>()->SetPrimitive(Engine::PrimitiveType::Quad);
    renderer = blob->AddComponent<Engine::MeshRenderer>();
    shadow = shadowObject->AddComponent<CharacterShadow>();
    shadow->target = character->GetTransform();
    shadow->shadowRenderer = renderer;
    shadowObject->SetActive(true);
  }
  static GameObject* Ground(const std::string& name, Vector3 at, float slope) {
    GameObject* ground = GameObject::Create(name);
    ground->GetTransform()->SetPosition(at);
    ground->GetTransform()->SetRotation(Engine::Rotation::Euler(0, 0, slope));
    ground->GetTransform()->SetLocalScale({40, 1, 40});
    ground->AddComponent<Engine::BoxCollider>();
    return ground;
  }
  float Scale() const { return shadow->GetTransform()->LocalScale().x; }
  float DrawnAlpha() const {
    Engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    return block.GetColor(CharacterShadow::kColorProperty, Engine::Color::White()).a;
  }
  float Tilt() const { return Engine::Vector::Angle(shadow->GetTransform()->Up(), {0, 1, 0}); }

  Engine::Testing::TestWorld world;
  GameObject* group = nullptr;
  GameObject* character = nullptr;
  Engine::MeshRenderer* renderer = nullptr;
  CharacterShadow* shadow = nullptr;
};

}  // namespace

TEST_F(ShadowTest, LeavesTheCharacterForItsGroup) {
  EXPECT_EQ(shadow->GetTransform()->Parent(), group->GetTransform());
}

// The ray starts half a metre above the character: on the ground it meets the ground 0.5 m down,
// near full size and alpha 0.5; the blob shrinks and fades to 0.5 and clear 5 m down, and with
// nothing in reach it goes out of sight.
TEST_F(ShadowTest, ScaleAndAlphaFollowTheHeight) {
  struct Case {
    float height;  // of the character over the ground
    float scale;
    float alpha;
    float shadowY;
  };
  // clang-format off
  const Case cases[] = {
      {0,    0.95f, 0.45f, 0.01f},
      {1.5f, 0.8f,  0.3f,  0.01f},
      {3.5f, 0.6f,  0.1f,  0.01f},
      {4.4f, 0.51f, 0.01f, 0.01f},
      {4.6f, 0.5f,  0,     -999},
      {9,    0.5f,  0,     -999},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE("height " + std::to_string(c.height));
    character->GetTransform()->SetPosition({2, c.height, -3});
    world.runtime().RunFrames(1);
    EXPECT_NEAR(Scale(), c.scale, 1e-3f);
    EXPECT_NEAR(shadow->Alpha(), c.alpha, 1e-3f);
    EXPECT_NEAR(DrawnAlpha(), c.alpha, 1e-3f);
    EXPECT_NEAR(shadow->GetTransform()->Position().y, c.shadowY, 1e-3f);
    if (c.shadowY > -999) {
      EXPECT_NEAR(shadow->GetTransform()->Position().x, 2, 1e-3f);
    }
  }
}

// On a slope the blob turns towards the ground's normal by a sixth of the way each frame at
// 60 frames a second, and never more than 45 degrees off world up.
TEST_F(ShadowTest, TiltsWithTheGroundUpTo45Degrees) {
  struct Case {
    float slope;
    float afterOneFrame;
    float settled;
  };
  // clang-format off
  const Case cases[] = {
      {20, 20.0f / 6, 20},
      {60, 45.0f / 6, 45},
  };
  // clang-format on
  float x = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE("slope " + std::to_string(c.slope));
    Ground("Ramp", {x, 0, 0}, c.slope);
    character->GetTransform()->SetPosition({x, 3, 0});
    shadow->GetTransform()->SetUp({0, 1, 0});
    world.runtime().RunFrames(1);
    EXPECT_NEAR(Tilt(), c.afterOneFrame, 0.2f);
    world.runtime().RunFrames(120);
    EXPECT_NEAR(Tilt(), c.settled, 0.2f);
    x += 100;
  }
}

// The blob shows exactly while the character's object is active.
TEST_F(ShadowTest, HidesWithTheCharacter) {
  world.runtime().RunFrames(1);
  EXPECT_TRUE(renderer->GetGameObject()->ActiveSelf());
  character->SetActive(false);
  world.runtime().RunFrames(1);
  EXPECT_FALSE(renderer->GetGameObject()->ActiveSelf());
  character->SetActive(true);
  world.runtime().RunFrames(1);
  EXPECT_TRUE(renderer->GetGameObject()->ActiveSelf());
}

}  // namespace Game::Scripts::Level
