#include "game/gameplay/CharacterMovement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "game/gameplay/CharacterJumpBooster.h"
#include "game/gameplay/ConveyorPlatform.h"
#include "game/gameplay/GravityZone.h"
#include "game/gameplay/MovablePlatform.h"
#include "game/gameplay/SurfaceFixture.h"
#include "game/gameplay/Trigger.h"
#include "game/gameplay/TriggerEventsHandler3D.h"

namespace Game::Scripts::Character {
namespace {

using Engine::GameObject;
using Engine::Vector3;

constexpr float kStep = 0.02f;
constexpr int kCharacterLayer = 6;
const float kJumpSpeed = std::sqrt(2.0f * 7.0f * 9.8f);  // the default jump height under 9.8

Engine::RuntimeOptions FrameOptions() {
  Engine::RuntimeOptions options;
  options.frameDelta = kStep;
  options.fixedDelta = kStep;
  return options;
}

// Plays the stick and sprint button into the controller every physics step, as the character
// does, and notes when the feet last touched ground and the first step after a landing.
class ScriptedPad : public Engine::Behaviour {
 public:
  CharacterMovement* movement = nullptr;
  Engine::Vector2 stick{0, 0};
  bool sprint = false;
  double lastGroundedStep = -1;
  double firstStepAfterLanding = -1;
  bool landed = false;

 protected:
  unsigned Callbacks() const override { return Engine::kFixedUpdate; }
  void FixedUpdate() override {
    if (landed && firstStepAfterLanding < 0) firstStepAfterLanding = Engine::Time::GameTime();
    if (movement->IsGrounded()) lastGroundedStep = Engine::Time::GameTime();
    movement->UpdateMovement(stick, sprint);
  }
};

// Moves its object at a constant velocity before the character's step.
class Conveyor : public Engine::Behaviour {
 public:
  Vector3 velocity{0, 0, 0};

 protected:
  unsigned Callbacks() const override { return Engine::kFixedUpdate; }
  void FixedUpdate() override {
    Engine::Transform* t = GetTransform();
    t->SetPosition(t->Position() + velocity * Engine::Time::FixedDeltaTime());
  }
};

// A character of capsule, foot trigger, gravity, ground check and controller, standing with its
// feet on a floor whose top is at y = 0, under a camera looking along +x.
class CharacterMovementTest : public ::testing::Test {
 protected:
  CharacterMovementTest() { Build(); }
  ~CharacterMovementTest() override {
    world.reset();
    Engine::LayerMask::ResetNames();
  }

  // A fresh world with the character standing on the floor.
  void Build() {
    world.reset();
    world.emplace(FrameOptions());
    jumps = secondJumps = 0;
    Engine::LayerMask::SetLayerName(kCharacterLayer, "Character");
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform()->SetRotation(Engine::Rotation::Euler(30, 90, 0));  // looks down at the hero
    cameraObject->AddComponent<Engine::Camera>();

    floor = Block("Floor", {0, -0.5f, 0}, {40, 1, 40});
    hero = GameObject::Create("Hero");
    hero->SetLayer(kCharacterLayer);
    auto* capsule = hero->AddComponent<Engine::CapsuleCollider>();
    capsule->SetRadius(0.3f);
    capsule->SetHeight(1.0f);
    Engine::PhysicMaterial slick;  // the controller alone decides the speed, as on the template
    slick.dynamicFriction = slick.staticFriction = 0;
    slick.frictionCombine = Engine::PhysicMaterialCombine::Minimum;
    capsule->SetMaterial(slick);
    GameObject* feet = GameObject::Create("Feet");
    feet->SetLayer(kCharacterLayer);
    feet->GetTransform()->SetParent(hero->GetTransform(), false);
    feet->GetTransform()->SetLocalPosition({0, -0.5f, 0});
    auto* footTrigger = feet->AddComponent<Engine::SphereCollider>();
    footTrigger->SetRadius(0.3f);
    footTrigger->SetIsTrigger(true);
    body = hero->AddComponent<Engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetConstraints(Engine::kFreezeRotationX | Engine::kFreezeRotationY | Engine::kFreezeRotationZ);
    gravity = hero->AddComponent<CharacterGravity>();
    gravity->SetTargetRigidbody(body);
    checker = hero->AddComponent<GroundChecker>();
    checker->SetCharacterGravity(gravity);
    checker->Initialize({});
    movement = hero->AddComponent<CharacterMovement>();
    movement->Initialize(gravity, checker, body, {});
    movement->OnSucceededJump().Add([this] { ++jumps; });
    movement->OnSucceededSecondJump().Add([this] { ++secondJumps; });
    checker->OnLandingToGround().Add([this] { pad->landed = true; });
    pad = hero->AddComponent<ScriptedPad>();
    pad->movement = movement;
    body->SetPosition({0, 0.5f, 0});
  }

  static GameObject* Block(const std::string& name, Vector3 position, Vector3 size) {
    GameObject* block = GameObject::Create(name);
    block->GetTransform()->SetPosition(position);
    block->GetTransform()->SetLocalScale(size);
    block->AddComponent<Engine::BoxCollider>();
    return block;
  }
  void RunFor(float seconds) { world->runtime().RunFor(seconds); }
  void RunUntilTime(double time) {
    while (Engine::Time::GameTime() < time - 1e-4) world->runtime().Step();
  }
  float UpSpeed() const { return body->Velocity().y; }
  void JumpAndAirJump() {
    Settle();
    movement->Jump();
    RunFor(0.3f);
    movement->Jump();
    RunFor(kStep);
    ASSERT_EQ(secondJumps, 1);
  }
  // Stands still on the floor long enough for the ground check to agree.
  void Settle() {
    RunFor(0.5f);
    ASSERT_TRUE(movement->IsGrounded());
  }

  Engine::Testing::LogCapture log;  // the test world has no physics settings file
  std::optional<Engine::Testing::TestWorld> world;
  GameObject* hero = nullptr;
  GameObject* floor = nullptr;
  Engine::Rigidbody* body = nullptr;
  CharacterGravity* gravity = nullptr;
  GroundChecker* checker = nullptr;
  CharacterMovement* movement = nullptr;
  ScriptedPad* pad = nullptr;
  int jumps = 0, secondJumps = 0;
};

TEST_F(CharacterMovementTest, AJumpFromRestLeavesAtTheSpeedOfItsHeightAndKeepsOneAirJump) {
  Settle();
  movement->Jump();
  RunFor(kStep);
  EXPECT_NEAR(UpSpeed(), kJumpSpeed, 1e-3f);
  EXPECT_EQ(jumps, 1);
  EXPECT_TRUE(movement->CanDoubleJump()) << "taken from rest, the air jump stays armed";

  RunFor(0.3f);
  EXPECT_FALSE(movement->IsGrounded());
  movement->Jump();
  RunFor(kStep);
  EXPECT_NEAR(UpSpeed(), kJumpSpeed, 1e-3f);
  EXPECT_EQ(secondJumps, 1);

  const float before = UpSpeed();
  movement->Jump();  // a third press in the air
  RunFor(kStep);
  EXPECT_NEAR(UpSpeed(), before - kStep * 9.8f, 1e-3f) << "no third jump: it only falls";
  EXPECT_EQ(jumps + secondJumps, 2);
}

TEST_F(CharacterMovementTest, CoyoteTimeJumpsJustAfterLeavingTheGroundThenOnlyTheAirJumpIsLeft) {
  struct Case {
    float afterLeaving;  // s from the last step on ground to the press
    int jumps, secondJumps;
    bool airJumpLeft;
  };
  // clang-format off
  const Case cases[] = {
      {0.14f, 1, 0, false},  // within coyote time: a ground jump, which disarms the air jump
      {0.16f, 0, 1, false},  // past it: the armed air jump
  };
  // clang-format on
  for (const auto& c : cases) {
    body->SetPosition({0, 0.5f, 0});
    body->SetVelocity({0, 0, 0});
    floor->SetActive(true);
    Settle();
    jumps = secondJumps = 0;
    floor->SetActive(false);  // the ground drops away under the feet
    while (movement->IsGrounded()) world->runtime().Step();
    RunUntilTime(pad->lastGroundedStep + c.afterLeaving);
    movement->Jump();
    RunFor(kStep);
    EXPECT_NEAR(UpSpeed(), kJumpSpeed, 1e-3f) << c.afterLeaving;
    EXPECT_EQ(jumps, c.jumps) << c.afterLeaving;
    EXPECT_EQ(secondJumps, c.secondJumps) << c.afterLeaving;
    EXPECT_EQ(movement->CanDoubleJump(), c.airJumpLeft) << c.afterLeaving;
  }
}

TEST_F(CharacterMovementTest, AJumpPressedJustBeforeLandingStartsAtTheFirstStepAfterTheLanding) {
  struct Case {
    float beforeLanding;  // s from the press to the first step after the landing
    bool jumps;
  };
  // clang-format off
  const Case cases[] = {
      {0.18f, true},   // within the jump buffer
      {0.22f, false},  // past it: dropped
  };
  // clang-format on
  // A jump and its air jump use up every jump in the air; a first run finds when the step after
  // the landing comes, and each case replays the same flight.
  JumpAndAirJump();
  RunFor(3.0f);
  ASSERT_GT(pad->firstStepAfterLanding, 0);
  const double stepAfterLanding = pad->firstStepAfterLanding;

  for (const auto& c : cases) {
    SCOPED_TRACE(c.beforeLanding);
    Build();
    JumpAndAirJump();
    RunUntilTime(stepAfterLanding - c.beforeLanding);
    ASSERT_FALSE(movement->IsGrounded());
    movement->Jump();
    RunUntilTime(stepAfterLanding + kStep / 2);
    EXPECT_EQ(UpSpeed() > kJumpSpeed - 0.5f, c.jumps) << UpSpeed();
  }
}

TEST_F(CharacterMovementTest, HalfAndFullDeflectionWalkAndSprintAtFullSpeedAlongTheCameraOnTheFloor) {
  struct Case {
    Engine::Vector2 stick;
    bool sprint;
    Vector3 velocity;  // the camera looks along +x, so its right is -z
  };
  // clang-format off
  const Case cases[] = {
      {{0, 1},    false, {5, 0, 0}},
      {{0, 0.5f}, false, {5, 0, 0}},
      {{0, 1},    true,  {10, 0, 0}},
      {{0, 0.5f}, true,  {10, 0, 0}},
      {{0.5f, 0}, false, {0, 0, -5}},
      {{-1, 0},   true,  {0, 0, 10}},
  };
  // clang-format on
  Settle();
  for (const auto& c : cases) {
    body->SetPosition({0, 0.5f, 0});
    pad->stick = c.stick;
    pad->sprint = c.sprint;
    RunFor(0.1f);
    const Vector3 v = body->Velocity();
    EXPECT_NEAR(v.x, c.velocity.x, 0.05f) << c.stick.x << "," << c.stick.y << " sprint " << c.sprint;
    EXPECT_NEAR(v.y, 0.0f, 0.05f) << "the camera's pitch adds no climb";
    EXPECT_NEAR(v.z, c.velocity.z, 0.05f) << c.stick.x << "," << c.stick.y << " sprint " << c.sprint;
  }
  pad->stick = {0, 0};
  RunFor(kStep);
  EXPECT_NEAR(Engine::Vector::Magnitude(body->Velocity()), 0.0f, 0.05f) << "a released stick stops at once";
}

// A character made above the ground falls onto it without a landing: the contacts a character
// gets before it has ever left the ground are no landing. It stands on the ground all the same,
// and its first jump ends in a landing as usual.
TEST_F(CharacterMovementTest, TheFirstTouchdownAfterSpawningInTheAirIsNoLanding) {
  int landings = 0;
  checker->OnLandingToGround().Add([&landings] { ++landings; });
  body->SetPosition({0, 3, 0});
  RunFor(1.5f);
  ASSERT_TRUE(movement->IsGrounded()) << "it has come down on the floor";
  EXPECT_EQ(landings, 0);

  movement->Jump();
  RunFor(kStep);
  ASSERT_EQ(jumps, 1);
  RunFor(3.0f);
  ASSERT_TRUE(movement->IsGrounded());
  EXPECT_EQ(landings, 1) << "the jump's touchdown is a landing";
}

TEST_F(CharacterMovementTest, StandingStillOnMovingGroundRidesWithIt) {
  GameObject* platform = floor;
  platform->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
  // The ground is ridden from the landing that found it under the feet.
  Settle();
  movement->Jump();
  RunFor(2.5f);
  ASSERT_TRUE(pad->landed);
  ASSERT_TRUE(movement->IsGrounded());
  auto* conveyor = platform->AddComponent<Conveyor>();
  conveyor->velocity = {1, 0.5f, 0};
  const Vector3 start = body->Position();
  const Vector3 platformStart = platform->GetTransform()->Position();
  RunFor(1.0f);
  const Vector3 carried = platform->GetTransform()->Position() - platformStart;
  const Vector3 moved = body->Position() - start;
  EXPECT_NEAR(moved.x, carried.x, 0.05f);
  EXPECT_NEAR(moved.y, carried.y, 0.05f);
  EXPECT_TRUE(movement->IsGrounded());
}

TEST(CharacterJumpBooster, AfterTheBoostTheJumpReturnsToTheHeightTheStatsGave) {
  Engine::Testing::TestWorld world{FrameOptions()};
  GameObject* hero = GameObject::Create("Hero");
  auto* movement = hero->AddComponent<CharacterMovement>();
  auto* booster = hero->AddComponent<CharacterJumpBooster>();
  booster->SetCharacterMovement(movement);
  Infrastructure::CharacterMovementStat stat;
  stat.JumpForce = 2.5f;
  movement->Initialize(nullptr, nullptr, nullptr, stat);  // the stats come after the booster was made

  booster->Activate();
  EXPECT_FLOAT_EQ(movement->JumpForce, 6.0f);
  world.runtime().RunFor(30.0f);
  booster->Activate();  // a restart while boosted keeps the height to return to
  world.runtime().RunFor(61.0f);
  EXPECT_FLOAT_EQ(movement->JumpForce, 2.5f);
  EXPECT_FALSE(booster->Timer().IsRunning());
}

}  // namespace
}  // namespace Game::Scripts::Character

namespace SurfaceTesting {
namespace {

using GravityType = Game::Scripts::Character::CharacterGravity::GravityType;

// Where a character comes down after a landing: its capsule on the ground, not held up where
// its foot sensor, which reaches below the capsule, first touched it.
class CharacterLandingTest : public SurfaceFixture {
 protected:
  enum class Ground { Still, Shuttle, Lift, Belt };
  enum class Start { Drop, Jump, GravityZone };

  // The ground, 4 m square with its top at y = 0, made to move as the case says.
  GameObject* MakeGround(Ground kind) {
    GameObject* ground = Block("Ground", {0, -0.25f, 0}, {4, 0.5f, 4});
    if (kind == Ground::Belt) ground->AddComponent<ConveyorPlatform>()->SetConveyorSpeed(1);
    if (kind == Ground::Shuttle || kind == Ground::Lift) {
      const Vector3 far = kind == Ground::Shuttle ? Vector3{1.5f, -0.25f, 0} : Vector3{0, 1.25f, 0};
      std::vector<Engine::Transform*> path;
      for (Vector3 at : {Vector3{0, -0.25f, 0}, far}) {
        GameObject* point = GameObject::Create("Point");
        point->GetTransform()->SetPosition(at);
        path.push_back(point->GetTransform());
      }
      GameObject* mover = GameObject::Create("Mover");
      // It sets off about when the character has come down on it, slowly enough that the step
      // a character lags behind ground moved after its own stays within the tolerance.
      mover->AddComponent<Game::Scripts::Level::Platforms::MovablePlatform>()->SetUp(ground->GetTransform(), 0.5f, path,
                                                                                     1.8f);
    }
    return ground;
  }

  // A wall 3 m to the left, far enough for the turn to end before the fall does, and a zone
  // around the character that turns its gravity to it.
  GameObject* TurnGravityToTheWall() {
    GameObject* wall = Block("Wall", {-3.25f, 4, 0}, {0.5f, 8, 4});
    GameObject* zone = Block("Zone", {0, 1, 0}, {1, 2, 1});
    zone->GetComponent<Engine::BoxCollider>()->SetIsTrigger(true);
    auto* handler = zone->AddComponent<Game::Scripts::Components::Triggers::TriggerEventsHandler3D>();
    auto* trigger = zone->AddComponent<Game::Scripts::Components::Triggers::Trigger>();
    trigger->SetHandler(handler);
    zone->AddComponent<Game::Scripts::Level::GravityZone>()->SetUp(trigger, GravityType::Left, 0.3f);
    return wall;
  }

  // How far the capsule's bottom is above the surface through `top` facing the character's up.
  float Gap(const Hero& hero, Vector3 top) const {
    const Vector3 up = -Engine::Vector::Normalized(hero.gravity->GetGravityVector());
    return Engine::Vector::Dot(hero.body->Position() - top, up) - kHalfHeight;
  }
};

TEST_F(CharacterLandingTest, AfterALandingTheCapsuleRestsOnTheGround) {
  struct Case {
    const char* name;
    Ground ground;
    Start start;
    bool characterFirst = false;
  };
  // clang-format off
  const Case cases[] = {
      {"a drop of 1 m onto a still floor",          Ground::Still,   Start::Drop},
      {"a jump on the spot",                        Ground::Still,   Start::Jump},
      {"a jump on a platform moving sideways",      Ground::Shuttle, Start::Jump},
      {"the same, moved after the character",       Ground::Shuttle, Start::Jump, true},
      {"a jump on a platform moving up and down",   Ground::Lift,    Start::Jump},
      {"the same, moved after the character",       Ground::Lift,    Start::Jump, true},
      {"a jump on a belt",                          Ground::Belt,    Start::Jump},
      {"a fall onto a wall under a zone's gravity", Ground::Still,   Start::GravityZone},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.emplace(Engine::RuntimeOptions{.frameDelta = kStep, .fixedDelta = kStep});
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Engine::Camera>();
    // Made first, an object takes its physics step first: the ground moves before the
    // character's step or after it.
    GameObject* ground = c.characterFirst ? nullptr : MakeGround(c.ground);
    Hero hero = MakeHero("Hero", {0, 0, 0});
    if (c.characterFirst) ground = MakeGround(c.ground);
    ASSERT_TRUE(StepUntil([&] { return hero.movement->IsGrounded(); }, 100));
    Steps(10);
    int landings = 0;
    hero.checker->OnLandingToGround().Add([&] { ++landings; });

    GameObject* landingSurface = ground;
    Vector3 top{0, 0.5f, 0};  // a point of the landing surface's top, in its unit block
    if (c.start == Start::Drop) hero.body->SetPosition(hero.body->Position() + Vector3{0, 1, 0});
    if (c.start == Start::Jump) stick->Press("jump");
    if (c.start == Start::GravityZone) {
      landingSurface = TurnGravityToTheWall();
      top = {0.5f, 0, 0};
    }
    ASSERT_TRUE(StepUntil([&] { return landings == 1; }, 250));
    Steps(5);
    float worst = 0;
    for (int i = 0; i < 20; ++i) {
      Steps(1);
      const float gap = Gap(hero, landingSurface->GetTransform()->TransformPoint(top));
      if (std::fabs(gap) > std::fabs(worst)) worst = gap;
    }
    EXPECT_NEAR(worst, 0, 0.02f) << "m from the capsule's bottom to the ground, the worst of 20 steps";
    EXPECT_TRUE(hero.movement->IsGrounded());
    EXPECT_EQ(landings, 1) << "it came down once and stayed";
  }
}

}  // namespace
}  // namespace SurfaceTesting
