#include "game/gameplay/SimpleTrampoline.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/gameplay/SurfaceFixture.h"

namespace SurfaceTesting {
namespace {

using GravityType = Game::Scripts::Character::CharacterGravity::GravityType;

// Overwrites its body's velocity at the start of every physics step, as the character's own
// controller does, and notes what it found there first.
class Overwriter : public Engine::Behaviour {
 public:
  Vector3 velocity{10, -1, 0};
  std::vector<Vector3> found;

 protected:
  unsigned Callbacks() const override { return Engine::kFixedUpdate; }
  void FixedUpdate() override {
    auto* body = GetComponent<Engine::Rigidbody>();
    found.push_back(body->Velocity());
    body->SetVelocity(velocity);
  }
};

class SimpleTrampolineTest : public SurfaceFixture {
 protected:
  // A pad 3 m square whose top is at y = 0, turned as given.
  SimpleTrampoline* Pad(Vector3 euler = {0, 0, 0}, Vector3 at = {0, -0.25f, 0}) {
    return Block("Pad", at, {3, 0.5f, 3}, euler)->AddComponent<SimpleTrampoline>();
  }
  static void ExpectVector(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
  }
};

TEST_F(SimpleTrampolineTest, ABounceReplacesTheSpeedAlongThePadsUpAndKeepsPartOfTheRest) {
  struct Case {
    const char* name;
    Vector3 padEuler;
    float bounceSpeed, horizontalKeep;
    Vector3 before, after;
  };
  // clang-format off
  const Case cases[] = {
      {"falling onto a level pad",   {0, 0, 0},  14, 0.7f, {3, -5, 0},    {2.1f, 14, 0}},
      {"resting on it",              {0, 0, 0},  14, 0.7f, {0, 0, 0},     {0, 14, 0}},
      {"at the threshold",           {0, 0, 0},  14, 0.7f, {0, 0.05f, 0}, {0, 14, 0}},
      {"already leaving",            {0, 0, 0},  14, 0.7f, {1, 0.06f, 0}, {1, 0.06f, 0}},
      {"a pad facing +x",            {0, 0, -90}, 14, 0.7f, {-2, 4, 0},   {14, 2.8f, 0}},
      {"negative speed counts as 0", {0, 0, 0},  -5, 0.7f, {3, -5, 0},    {2.1f, 0, 0}},
      {"keep above 1 counts as 1",   {0, 0, 0},  14, 1.5f, {3, -5, 1},    {3, 14, 1}},
      {"keep below 0 counts as 0",   {0, 0, 0},  14, -1,   {3, -5, 1},    {0, 14, 0}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SimpleTrampoline* pad = Pad(c.padEuler, {0, -20, 0});  // far from the crate: no contacts
    pad->bounceSpeed = c.bounceSpeed;
    pad->horizontalKeep = c.horizontalKeep;
    Engine::Rigidbody* crate = Crate("Crate", {0, 5, 0}, false);
    crate->SetVelocity(c.before);
    pad->TryBounce(crate);
    ExpectVector(crate->Velocity(), c.after);
    const bool bounced = c.after != c.before;
    const Vector3 up = pad->GetTransform()->Up();
    ExpectVector(crate->Position(), Vector3{0, 5, 0} + (bounced ? up * SimpleTrampoline::kLift : Vector3{0, 0, 0}));
    Engine::Object::DestroyImmediate(pad->GetGameObject());
    Engine::Object::DestroyImmediate(crate->GetGameObject());
  }
}

TEST_F(SimpleTrampolineTest, TheBounceIsSetAgainAfterEachOfItsNextStepsAndFrames) {
  struct Case {
    int reinforceTicks;
    int reapplied;  // times the bounce was set again
  };
  // clang-format off
  const Case cases[] = {
      {2, 4},  // after the next step and in the frame after it, twice
      {1, 2},
      {0, 2},  // fewer than one pass counts as one
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reinforceTicks);
    SimpleTrampoline* pad = Pad({0, 0, 0}, {0, -20, 0});
    pad->reinforceTicks = c.reinforceTicks;
    Engine::Rigidbody* crate = Crate("Crate", {0, 5, 0}, false);
    auto* controller = crate->GetGameObject()->AddComponent<Overwriter>();
    pad->TryBounce(crate);
    Steps(c.reapplied + 3);
    // Each step the controller sets (10, -1, 0); each re-application keeps 0.7 of the 10 across
    // and sets 14 up, which the controller finds at its next step.
    ASSERT_EQ(controller->found.size(), static_cast<std::size_t>(c.reapplied + 3));
    ExpectVector(controller->found[0], {0, 14, 0});  // the bounce itself, from rest
    for (int i = 1; i <= c.reapplied; ++i) ExpectVector(controller->found[i], {7, 14, 0});
    ExpectVector(controller->found[c.reapplied + 1], {10, -1, 0});
    ExpectVector(controller->found[c.reapplied + 2], {10, -1, 0});
    Engine::Object::DestroyImmediate(pad->GetGameObject());
    Engine::Object::DestroyImmediate(crate->GetGameObject());
  }
}

TEST_F(SimpleTrampolineTest, ABodyDestroyedDuringTheReinforcementIsSkipped) {
  SimpleTrampoline* pad = Pad({0, 0, 0}, {0, -20, 0});
  Engine::Rigidbody* crate = Crate("Crate", {0, 5, 0}, false);
  pad->TryBounce(crate);
  Engine::Object::DestroyImmediate(crate->GetGameObject());
  Steps(4);
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(SimpleTrampolineTest, ACharacterLandingFromAJumpIsLaunchedOnlyByAPadThatIsNoGroundToIt) {
  // Landing on ground the character rides it: its controller holds it to the ground and
  // overwrites every re-application, so pads lie on a layer its ground check leaves out. The
  // pad still writes its bounce into the held body's velocity, so the launch is told by height.
  struct Case {
    const char* name;
    int padLayer;
    bool launched;
  };
  // clang-format off
  const Case cases[] = {
      {"a pad on the Bouncy layer", kBouncyLayer, true},
      {"a pad on the ground layer", kGroundLayer, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* floor = Block("Floor", {-2, -0.25f, 0}, {2, 0.5f, 2});
    SimpleTrampoline* pad = Pad({0, 0, 0}, {0.5f, -0.25f, 0});
    pad->GetGameObject()->SetLayer(c.padLayer);
    pad->GetTransform()->SetLocalScale({2, 0.5f, 2});
    Hero hero = MakeHero("Hero", {-2, 0.3f, 0});
    ASSERT_TRUE(StepUntil([&] { return hero.movement->IsGrounded(); }, 100));
    Steps(10);
    int landings = 0;
    hero.checker->OnLandingToGround().Add([&] { ++landings; });
    stick->Press("jump");
    stick->stick = {1, 0};  // across onto the pad
    Steps(20);
    stick->stick = {0, 0};
    float height = 0;  // of the feet over the pad after the landing
    for (int i = 0; i < 120; ++i) {
      Steps(1);
      if (landings > 0) height = std::max(height, hero.body->Position().y - kHalfHeight);
    }
    EXPECT_GT(hero.body->Position().x, -0.5f) << "it came down over the pad";
    EXPECT_EQ(height > 6, c.launched) << height;
    Engine::Object::DestroyImmediate(hero.object);
    Engine::Object::DestroyImmediate(pad->GetGameObject());
    Engine::Object::DestroyImmediate(floor);
  }
}

TEST_F(SimpleTrampolineTest, LaunchesThePlayersCharacterUpItsGravityButNotAnotherPlayersCopy) {
  struct Case {
    const char* name;
    GravityType gravity;
    Vector3 padEuler;   // the pad's up against the gravity
    Vector3 padCentre;  // its face 0.25 m from the centre, through the origin
    Vector3 feet;       // where the character starts, 1 m above the pad
  };
  // clang-format off
  const Case cases[] = {
      {"gravity down",    GravityType::Down,    {0, 0, 0},   {0, -0.25f, 0}, {0, 1, 0}},
      {"gravity left",    GravityType::Left,    {0, 0, -90}, {-0.25f, 0, 0}, {1, 0, 0}},
      {"gravity forward", GravityType::Forward, {-90, 0, 0}, {0, 0, 0.25f},  {0, 0, -1}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SimpleTrampoline* pad = Pad(c.padEuler, c.padCentre);
    const Vector3 up = pad->GetTransform()->Up();
    Hero hero = MakeHero("Hero", {20, 0, 20});
    hero.gravity->ForceSetGravityType(c.gravity);
    hero.body->SetPosition(c.feet + up * kHalfHeight);
    float topSpeed = 0, height = 0;
    for (int i = 0; i < 60; ++i) {
      Steps(1);
      topSpeed = std::max(topSpeed, Engine::Vector::Dot(hero.body->Velocity(), up));
      height = std::max(height, Engine::Vector::Dot(hero.body->Position(), up) - kHalfHeight);
    }
    EXPECT_GT(topSpeed, 13.5f) << "launched at the pad's speed, less a step of gravity";
    EXPECT_GT(height, 6) << "well above the 1 m it fell from";
    Engine::Object::DestroyImmediate(hero.object);
    Engine::Object::DestroyImmediate(pad->GetGameObject());
  }

  GameObject* volume = Pad()->GetGameObject();  // a pad that is a volume the copy stands in
  volume->GetComponent<Engine::BoxCollider>()->SetIsTrigger(true);
  Hero copy = MakeHero("Copy", {0, -0.1f, 0}, false);
  const Vector3 start = copy.body->Position();
  Steps(20);
  EXPECT_EQ(copy.body->Position(), start) << "the copy moves by its owner's updates only";
}

}  // namespace
}  // namespace SurfaceTesting
