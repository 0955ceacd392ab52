#include "game/gameplay/GroundChecker.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/TestWorld.h"

namespace Game::Scripts::Character {
namespace {

using Engine::GameObject;
using Engine::Vector3;

constexpr int kCharacterLayer = 6;

Engine::RuntimeOptions FrameOptions() {
  Engine::RuntimeOptions options;
  options.frameDelta = 0.02f;
  options.fixedDelta = 0.02f;
  return options;
}

// A free body standing in for the character: gravity off (its controller moves it), a foot
// trigger on a child half a unit below its origin, and the ground checker on the root.
class GroundCheckerTest : public ::testing::Test {
 protected:
  GroundCheckerTest() {
    Engine::LayerMask::SetLayerName(kCharacterLayer, "Character");
    hero->SetLayer(kCharacterLayer);
    GameObject* feet = GameObject::Create("Feet");
    feet->SetLayer(kCharacterLayer);
    feet->GetTransform()->SetParent(hero->GetTransform(), false);
    auto* footTrigger = feet->AddComponent<Engine::SphereCollider>();
    footTrigger->SetRadius(0.3f);
    footTrigger->SetIsTrigger(true);
    feet->GetTransform()->SetLocalPosition({0, -0.5f, 0});
    gravity = hero->AddComponent<CharacterGravity>();
    checker = hero->AddComponent<GroundChecker>();
    checker->SetCharacterGravity(gravity);
    checker->Initialize({});
    checker->OnLandingToGround().Add([this] { ++landings; });
    body = hero->AddComponent<Engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetConstraints(Engine::kFreezeAll);
  }
  ~GroundCheckerTest() override { Engine::LayerMask::ResetNames(); }

  static GameObject* Block(const std::string& name, Vector3 position, Vector3 size) {
    GameObject* block = GameObject::Create(name);
    block->GetTransform()->SetPosition(position);
    block->GetTransform()->SetLocalScale(size);
    block->AddComponent<Engine::BoxCollider>();
    return block;
  }
  // The foot trigger dips 0.1 into a floor whose top is at y = 0 when the hero stands at 0.6.
  void Place(Vector3 position) {
    body->SetPosition(position);
    RunFor(0.2f);
  }
  void RunFor(float seconds) { world.runtime().RunFor(seconds); }

  Engine::Testing::LogCapture log;  // the test world has no physics settings file
  Engine::Testing::TestWorld world{FrameOptions()};
  GameObject* hero = GameObject::Create("Hero");
  CharacterGravity* gravity = nullptr;
  GroundChecker* checker = nullptr;
  Engine::Rigidbody* body = nullptr;
  int landings = 0;
};

TEST_F(GroundCheckerTest, AFloorUnderAllRaysIsGroundAWallTouchedByTheFeetIsNot) {
  Block("Floor", {0, -0.5f, 0}, {20, 1, 20});
  Place({0, 0.6f, 0});
  EXPECT_EQ(checker->ContactCount(), 1);
  EXPECT_EQ(checker->RayHits(), 5);
  EXPECT_TRUE(checker->IsGrounded());

  Place({0, 40, 0});
  Block("Wall", {0.7f, 40, 0}, {1, 20, 20});  // beside the feet, nothing below within reach
  Place({0, 40.5f, 0});
  EXPECT_EQ(checker->ContactCount(), 1);
  EXPECT_EQ(checker->RayHits(), 0);
  EXPECT_FALSE(checker->IsGrounded());
}

TEST_F(GroundCheckerTest, ThreeOfFiveRayHitsAreGroundTwoAreNot) {
  Block("Ledge", {-10, -0.5f, 0}, {20, 1, 20});  // its edge runs along x = 0
  struct Case {
    float x;
    int hits;
    bool grounded;
  };
  // clang-format off
  const Case cases[] = {
      {-0.2f, 3, true},   // the centre ray and the two rays tilted away from the edge
      { 0.2f, 2, false},  // the centre is past the edge: only the two tilted back hit
  };
  // clang-format on
  for (const auto& c : cases) {
    Place({c.x, 0.6f, 0});
    EXPECT_EQ(checker->ContactCount(), 1) << c.x;
    EXPECT_EQ(checker->RayHits(), c.hits) << c.x;
    EXPECT_EQ(checker->IsGrounded(), c.grounded) << c.x;
  }
}

TEST_F(GroundCheckerTest, ALandingIsTheFirstContactAfterAllContactsEnded) {
  Block("Floor", {0, -0.5f, 0}, {20, 1, 20});
  Block("Step", {2, 0, 0}, {1, 1, 1});
  Place({0, 0.6f, 0});  // spawned on the ground
  EXPECT_TRUE(checker->IsGrounded());
  EXPECT_EQ(landings, 0) << "contacts held since creation are no landing";

  Place({1.5f, 0.6f, 0});  // on the floor and against the step
  EXPECT_EQ(checker->ContactCount(), 2);
  Place({0, 0.6f, 0});  // leaves the step only
  EXPECT_EQ(checker->ContactCount(), 1);
  Place({1.5f, 0.6f, 0});
  EXPECT_EQ(landings, 0) << "leaving one of two contacts arms no landing";

  Place({0, 5, 0});  // in the air
  EXPECT_EQ(checker->ContactCount(), 0);
  Place({0, 0.6f, 0});
  EXPECT_EQ(landings, 1);
  Place({1.5f, 0.6f, 0});
  EXPECT_EQ(landings, 1) << "a second contact while standing is no landing";
}

TEST_F(GroundCheckerTest, TriggersAndOtherCharactersAreNeverGround) {
  GameObject* zone = Block("Zone", {0, -0.5f, 0}, {20, 1, 20});
  zone->GetComponent<Engine::BoxCollider>()->SetIsTrigger(true);
  GameObject* other = Block("OtherCharacter", {0, -10.5f, 0}, {20, 1, 20});
  other->SetLayer(kCharacterLayer);
  Place({0, 0.6f, 0});
  EXPECT_EQ(checker->ContactCount(), 0);
  EXPECT_EQ(checker->RayHits(), 0) << "rays pass through trigger zones, also where queries hit triggers";
  EXPECT_FALSE(checker->IsGrounded());
  Place({0, -9.4f, 0});
  EXPECT_EQ(checker->ContactCount(), 0);
  EXPECT_EQ(checker->RayHits(), 0) << "rays pass through characters";
  EXPECT_FALSE(checker->IsGrounded());
  EXPECT_EQ(landings, 0);
}

TEST_F(GroundCheckerTest, RaysFollowTheGravityDirectionAndNoneNeverGrounds) {
  Block("Floor", {0, -0.5f, 0}, {20, 1, 20});
  Block("LeftWall", {-1.5f, 0.6f, 0}, {1, 20, 20});
  Place({0, 0.6f, 0});
  gravity->ForceSetGravityType(CharacterGravity::GravityType::Left);
  RunFor(0.2f);
  EXPECT_EQ(checker->RayHits(), 5) << "the wall on the left is the floor now";
  gravity->ForceSetGravityType(CharacterGravity::GravityType::None);
  RunFor(0.2f);
  EXPECT_EQ(checker->RayHits(), 0);
  EXPECT_FALSE(checker->IsGrounded());
}

TEST_F(GroundCheckerTest, AMoveIsLaidAlongTheGroundAheadOnlyWhenAsked) {
  GameObject* ramp = Block("Ramp", {0, -0.5f, 0}, {20, 1, 20});
  ramp->GetTransform()->SetRotation(Engine::Rotation::Euler(0, 0, 30));
  Place({0, 5, 0});
  const Vector3 move{1, 0, 0}, down{0, -1, 0};
  const Vector3 along = checker->AdjustMoveToGround(move, down, {0, 0.2f, 0}, true, 5, 0.02f);
  const Vector3 normal = ramp->GetTransform()->Up();
  EXPECT_NEAR(Engine::Vector::Dot(along, normal), 0.0f, 1e-4f) << "in the ramp's plane";
  EXPECT_NEAR(Engine::Vector::Magnitude(along), 1.0f, 1e-4f);
  EXPECT_GT(along.x, 0.5f);

  const Vector3 unchanged[] = {checker->AdjustMoveToGround(move, down, {0, 0.2f, 0}, false, 5, 0.02f),
                               checker->AdjustMoveToGround(move, down, {0, 8, 0}, true, 5, 0.02f)};  // out of reach
  for (const Vector3& v : unchanged) EXPECT_EQ(v, move);
}

}  // namespace
}  // namespace Game::Scripts::Character
