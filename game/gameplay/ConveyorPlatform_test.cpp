#include "game/gameplay/ConveyorPlatform.h"

#include <gtest/gtest.h>

#include "game/gameplay/SurfaceFixture.h"

namespace SurfaceTesting {
namespace {

using GravityType = Game::Scripts::Character::CharacterGravity::GravityType;

// Sets its body's velocity every physics step, as a walker leaning on a wall would.
class Leaner : public Engine::Behaviour {
 public:
  Vector3 push{0, 0, 0};

 protected:
  unsigned Callbacks() const override { return Engine::kFixedUpdate; }
  void FixedUpdate() override { GetComponent<Engine::Rigidbody>()->SetVelocity(push); }
};

class ConveyorPlatformTest : public SurfaceFixture {
 protected:
  // A belt 20 m square whose top is at y = 0.
  ConveyorPlatform* Belt(Vector3 euler = {0, 0, 0}, bool trigger = false) {
    GameObject* belt = Block("Belt", {0, -0.25f, 0}, {20, 0.5f, 20}, euler);
    belt->GetComponent<Engine::BoxCollider>()->SetIsTrigger(trigger);
    return belt->AddComponent<ConveyorPlatform>();
  }
};

TEST_F(ConveyorPlatformTest, CarriesACrateOnItsTopAlongItsDirectionAtItsSpeed) {
  struct Case {
    const char* name;
    Vector3 euler;  // the belt's turn
    Vector3 localDirection;
    bool useLocalDirection;
    float speed;
    Vector3 travelled;  // in one second
  };
  // clang-format off
  const Case cases[] = {
      {"default",               {0, 0, 0},  {0, 0, 1}, true,  4, {0, 0, 4}},
      {"turned belt, local",    {0, 90, 0}, {0, 0, 1}, true,  4, {4, 0, 0}},
      {"turned belt, world",    {0, 90, 0}, {0, 0, 1}, false, 4, {0, 0, 4}},
      {"slanted direction",     {0, 0, 0},  {1, 1, 0}, true,  2, {2, 0, 0}},
      {"straight up moves none",{0, 0, 0},  {0, 1, 0}, true,  4, {0, 0, 0}},
      {"a speed of -3 is 0",    {0, 0, 0},  {0, 0, 1}, true, -3, {0, 0, 0}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ConveyorPlatform* belt = Belt(c.euler);
    belt->localDirection = c.localDirection;
    belt->useLocalDirection = c.useLocalDirection;
    belt->SetConveyorSpeed(c.speed);
    Engine::Rigidbody* crate = Crate("Crate", {0, 0.2f, 0});
    Steps(25);  // settled on the belt and carried for a while
    const Vector3 start = crate->Position();
    Steps(50);
    const Vector3 moved = crate->Position() - start;
    EXPECT_NEAR(moved.x, c.travelled.x, 0.05f);
    EXPECT_NEAR(moved.z, c.travelled.z, 0.05f);
    EXPECT_NEAR(moved.y, 0, 0.02f);
    Engine::Object::DestroyImmediate(belt->GetGameObject());
    Engine::Object::DestroyImmediate(crate->GetGameObject());
  }
  EXPECT_FLOAT_EQ(Belt()->ConveyorSpeed(), 4) << "a fresh belt runs at 4 units/s";
}

TEST_F(ConveyorPlatformTest, ASolidBeltLeavesABodyAtItsSideAloneWhileAVolumeMovesItAnyway) {
  struct Case {
    const char* name;
    bool trigger;
    bool requireTopContact;
    float carriedZ;  // in one second
  };
  // clang-format off
  const Case cases[] = {
      {"solid, top contacts only", false, true,  0},
      {"solid, any contact",       false, false, 4},
      {"trigger volume",           true,  true,  4},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ConveyorPlatform* belt = Belt({0, 0, 0}, c.trigger);
    belt->requireTopContact = c.requireTopContact;
    // Floating beside the belt's +x face, halfway down it, leaning into it.
    Engine::Rigidbody* crate = Crate("Crate", {c.trigger ? 9.9f : 10.2f, -0.25f, 0}, false);
    crate->GetGameObject()->AddComponent<Leaner>()->push = {-1, 0, 0};
    Steps(5);
    const float startZ = crate->Position().z;
    Steps(50);
    EXPECT_NEAR(crate->Position().z - startZ, c.carriedZ, 0.05f);
    Engine::Object::DestroyImmediate(belt->GetGameObject());
    Engine::Object::DestroyImmediate(crate->GetGameObject());
  }
}

// A landing is heard by the character's foot sensor, which reaches below its capsule, before
// the capsule settles on the belt's top.
TEST_F(ConveyorPlatformTest, CarriesTheCharacterOnceItsJumpHasLandedOnTheBelt) {
  Belt();
  Hero hero = MakeHero("Hero", {0, 0, -4});
  ASSERT_TRUE(StepUntil([&] { return hero.movement->IsGrounded(); }, 100));
  Steps(10);
  hero.movement->Jump();
  Steps(5);
  ASSERT_FALSE(hero.movement->IsGrounded());
  ASSERT_TRUE(StepUntil([&] { return hero.movement->IsGrounded(); }, 200));
  Steps(10);
  const Vector3 start = hero.body->Position();
  Steps(25);
  EXPECT_NEAR(hero.body->Position().z - start.z, 2, 0.1f) << "half a second at 4 units/s";
  EXPECT_NEAR(hero.body->Position().x - start.x, 0, 1e-3f);
}

TEST_F(ConveyorPlatformTest, CarriesThePlayersCharacterButNotAnotherPlayersCopy) {
  Block("Floor", {0, -0.5f, 0}, {20, 1, 20});
  Belt({0, 0, 0}, true)->GetTransform()->SetPosition({0, 1, 0});  // a volume the characters stand in
  Hero local = MakeHero("Local", {-1, 0.3f, -1});
  Hero copy = MakeHero("Copy", {1, 0, -1}, false);
  Steps(20);
  const Vector3 localStart = local.body->Position(), copyStart = copy.body->Position();
  Steps(25);
  EXPECT_NEAR(local.body->Position().z - localStart.z, 2, 0.1f) << "half a second at 4 units/s";
  EXPECT_NEAR(copy.body->Position().z - copyStart.z, 0, 1e-3f) << "the copy moves by its owner's updates only";
}

TEST_F(ConveyorPlatformTest, UnderASidewaysGravityOnlyABeltWithoutTheTopTestCarriesTheCharacter) {
  // A wall belt whose face is at x = 0, facing +x; the character stands on it under gravity Left.
  struct Case {
    const char* name;
    bool requireTopContact;
    bool trigger;
    float carriedZ;  // in half a second
  };
  // clang-format off
  const Case cases[] = {
      {"solid, top contacts only", true,  false, 0},
      {"solid, any contact",       false, false, 2},
      {"trigger volume",           true,  true,  2},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* wall = Block("Wall", {-0.25f, 0, 0}, {0.5f, 6, 6});
    GameObject* carrier = wall;
    if (c.trigger) {  // the belt is a volume in front of a plain wall
      carrier = Block("Volume", {0.5f, 0, 0}, {1, 6, 6});
      carrier->GetComponent<Engine::BoxCollider>()->SetIsTrigger(true);
    }
    carrier->AddComponent<ConveyorPlatform>()->requireTopContact = c.requireTopContact;
    Hero hero = MakeHero("Hero", {5, 0, 0});
    hero.gravity->ForceSetGravityType(GravityType::Left);
    hero.body->SetPosition({kHalfHeight, 0, -1});
    ASSERT_TRUE(StepUntil([&] { return hero.movement->IsGrounded(); }, 100));
    Steps(10);
    const float startZ = hero.body->Position().z;
    Steps(25);
    EXPECT_NEAR(hero.body->Position().z - startZ, c.carriedZ, 0.1f);
    Engine::Object::DestroyImmediate(hero.object);
    Engine::Object::DestroyImmediate(wall);
    if (carrier != wall) Engine::Object::DestroyImmediate(carrier);
  }
}

}  // namespace
}  // namespace SurfaceTesting
