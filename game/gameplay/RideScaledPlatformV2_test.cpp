/*
 * Checks the platform ride at two levels: whole physics runs with a crate on a changing platform,
 * and direct calls to the ride's methods with hand-picked points and normals. The tracker that
 * supplies the deltas is tested first on its own. The physics tests let the crate settle for a few
 * steps before anything changes, so that contacts have started the ride.
 */
#include "game/gameplay/RideScaledPlatformV2.h"

#include <gtest/gtest.h>

#include "engine/physics/CharacterController.h"
#include "game/gameplay/PlatformMotionTracker.h"
#include "game/gameplay/SurfaceFixture.h"

namespace SurfaceTesting {
namespace {

// Moves, turns or scales its object by a fixed amount every physics step.
class Animator : public Engine::Behaviour {
 public:
  Vector3 velocity{0, 0, 0};
  float degreesPerSecond = 0;
  Vector3 scalePerSecond{0, 0, 0};

 protected:
  unsigned Callbacks() const override { return Engine::kFixedUpdate; }
  void FixedUpdate() override {
    Engine::Transform* t = GetTransform();
    // The rates are per second, so each step applies the kStep share of them; 50 steps make up the
    // one second the carrying test expects.
    t->SetPosition(t->Position() + velocity * kStep);
    // Multiplying on the left turns the platform about the world's up axis.
    t->SetRotation(Engine::Rotation::AngleAxis(degreesPerSecond * kStep, Engine::Vectors::Up) * t->Rotation());
    t->SetLocalScale(t->LocalScale() + scalePerSecond * kStep);
  }
};

class RideScaledPlatformV2Test : public SurfaceFixture {
 protected:
  // Compares each axis by itself, so a failure shows which one is off.
  static void ExpectVector(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
  }
};

TEST_F(RideScaledPlatformV2Test, TheTrackerGivesHowFarAPointOfThePlatformMovedInTheLastStep) {
  GameObject* platform = Block("Platform", {0, 0, 0}, {2, 1, 2});
  auto* tracker = platform->AddComponent<PlatformMotionTracker>();
  EXPECT_EQ(tracker->GetDeltaAtLocalPoint({1, 0, 0}), Vector3(0, 0, 0)) << "both samples are the start pose";
  platform->GetTransform()->SetPosition({1, 0, 0});
  platform->GetTransform()->SetLocalScale({4, 1, 2});
  // Takes the changed pose as the newest sample; the deltas below run from the start pose to this
  // one.
  tracker->Sample();
  // The local point (0.5, 0, 0) was at x = 1 and is now at 1 + 2.
  ExpectVector(tracker->GetDeltaAtLocalPoint({0.5f, 0, 0}), {2, 0, 0}, 1e-5f);
  // 2 m in a step of 0.02 s is 100 m/s.
  ExpectVector(tracker->GetVelocityAtLocalPoint({0.5f, 0, 0}, 0.02f), {100, 0, 0}, 1e-3f);
  // The platform sits at x = 1 with scale 4, so 1 + 0.5 * 4 = 3.
  ExpectVector(tracker->LocalToWorld({0.5f, 0, 0}), {3, 0, 0}, 1e-5f);
}

// Each case changes one thing about the platform. Widening takes the x scale from 4 to 6 in one
// second, so a crate at x = 1, which is local 0.25, should end at 1.5. Turning by 90 degrees
// should bring it from x = 1 to z = -1.
TEST_F(RideScaledPlatformV2Test, ACrateStandingOnAPlatformIsCarriedHoweverThePlatformChanges) {
  struct Case {
    const char* name;
    Vector3 velocity;
    float degreesPerSecond;
    Vector3 scalePerSecond;
    Vector3 crateAt;   // standing on the platform
    Vector3 expected;  // after one second
  };
  // clang-format off
  const Case cases[] = {
      {"sliding",  {0, 0, 1.5f}, 0,  {0, 0, 0}, {1, 0.2f, 0}, {1, 0.2f, 1.5f}},
      {"lifting",  {0, 1, 0},    0,  {0, 0, 0}, {1, 0.2f, 0}, {1, 1.2f, 0}},
      {"turning",  {0, 0, 0},    90, {0, 0, 0}, {1, 0.2f, 0}, {0, 0.2f, -1}},
      {"widening", {0, 0, 0},    0,  {2, 0, 0}, {1, 0.2f, 0}, {1.5f, 0.2f, 0}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Centre -0.25 plus half the height of 0.5 puts the top at y = 0.
    GameObject* platform = Block("Platform", {0, -0.25f, 0}, {4, 0.5f, 4});
    Engine::Rigidbody* crate = Crate("Crate", c.crateAt);
    auto* rider = crate->GetGameObject()->AddComponent<RideScaledPlatformV2>();
    Steps(5);
    ASSERT_TRUE(rider->IsRiding());
    EXPECT_EQ(rider->Platform(), platform->GetTransform());
    EXPECT_NE(platform->GetComponent<PlatformMotionTracker>(), nullptr) << "the ride adds a tracker";
    const Vector3 start = crate->Position();
    // Added only once the ride is under way, so the platform's whole motion falls within it.
    auto* animator = platform->AddComponent<Animator>();
    animator->velocity = c.velocity;
    animator->degreesPerSecond = c.degreesPerSecond;
    animator->scalePerSecond = c.scalePerSecond;
    Steps(50);
    // The small shift from settling, start - crateAt, is added to the expected place, so that only
    // the carry is judged.
    ExpectVector(crate->Position(), c.expected + (start - c.crateAt), 0.1f);
    // Both objects go before the next case, which builds its own at the same place.
    Engine::Object::DestroyImmediate(platform);
    Engine::Object::DestroyImmediate(crate->GetGameObject());
  }
}

// Calls TryStartRide directly and runs no physics steps, so just the arguments decide. The rider
// hangs at y = 5, which shows that the anchor comes from the given point and not from the rider.
TEST_F(RideScaledPlatformV2Test, ARideKeepsItsAnchorOnTheSamePlatformAndSwitchesOnAnotherFromAbove) {
  GameObject* first = Block("First", {0, -0.25f, 0}, {4, 0.5f, 4});
  GameObject* second = Block("Second", {6, -0.25f, 0}, {4, 0.5f, 4});
  GameObject* rider = GameObject::Create("Rider");
  rider->GetTransform()->SetPosition({0, 5, 0});
  auto* ride = rider->AddComponent<RideScaledPlatformV2>();
  const Vector3 up{0, 1, 0};

  ride->TryStartRide(first->GetTransform(), {1, 0, 0}, up);
  ASSERT_TRUE(ride->IsRiding());
  // x is 1 / 4 = 0.25, and y is (0 + 0.25) / 0.5 = 0.5, the top face.
  ExpectVector(ride->LocalAnchor(), {0.25f, 0.5f, 0}, 1e-5f);  // in the platform's scaled space
  // Taking this point would have moved the anchor to (-0.25, 0.5, 0.25).
  ride->TryStartRide(first->GetTransform(), {-1, 0, 1}, up);
  ExpectVector(ride->LocalAnchor(), {0.25f, 0.5f, 0}, 1e-5f);
  // The y of 0.59 is just below the default limit of 0.6.
  ride->TryStartRide(second->GetTransform(), {6, 0, 0}, {0.8f, 0.59f, 0});  // too steep: from the side
  EXPECT_EQ(ride->Platform(), first->GetTransform());
  ride->TryStartRide(second->GetTransform(), {6, 0, 0}, up);
  EXPECT_EQ(ride->Platform(), second->GetTransform());
  ExpectVector(ride->LocalAnchor(), {0, 0.5f, 0}, 1e-5f);

  // The mask now holds every layer except kCrateLayer. The normal in the call below is straight
  // up, so the layer alone can refuse the platform.
  ride->platformLayers = ~(1u << kCrateLayer);
  first->SetLayer(kCrateLayer);
  ride->TryStartRide(first->GetTransform(), {1, 0, 0}, up);
  EXPECT_EQ(ride->Platform(), second->GetTransform()) << "a layer outside the mask is no platform";
  ride->StopRide();
  EXPECT_FALSE(ride->IsRiding());
  EXPECT_EQ(ride->Platform(), nullptr);
}

TEST_F(RideScaledPlatformV2Test, AControllerRiderIsMovedAndPressedDownOnlyByARealDelta) {
  // The top of the floor is at y = -10, far below the rider, so nothing stops the small press
  // downwards.
  Block("Floor", {0, -10.5f, 0}, {10, 1, 10});
  GameObject* rider = GameObject::Create("Rider");
  rider->GetTransform()->SetPosition({0, 1, 0});
  rider->AddComponent<Engine::CharacterController>();
  auto* ride = rider->AddComponent<RideScaledPlatformV2>();
  ride->ApplyDelta({0, 0, 0});
  EXPECT_EQ(rider->GetTransform()->Position(), Vector3(0, 1, 0)) << "no push without a carry";
  ride->ApplyDelta({0.5f, 0, 0});
  // The y of 0.999 is the start height of 1 less the 0.001 m press that follows a carry.
  ExpectVector(rider->GetTransform()->Position(), {0.5f, 0.999f, 0}, 1e-4f);

  GameObject* plain = GameObject::Create("Plain");  // neither controller nor body: its transform moves
  auto* plainRide = plain->AddComponent<RideScaledPlatformV2>();
  plainRide->ApplyDelta({0, 0, 2});
  EXPECT_EQ(plain->GetTransform()->Position(), Vector3(0, 0, 2));
}

TEST_F(RideScaledPlatformV2Test, TheRideEndsWhenTheRiderLeavesThePlatform) {
  GameObject* platform = Block("Platform", {0, -0.25f, 0}, {4, 0.5f, 4});
  Engine::Rigidbody* crate = Crate("Crate", {0, 0.2f, 0});
  auto* rider = crate->GetGameObject()->AddComponent<RideScaledPlatformV2>();
  Steps(5);
  ASSERT_EQ(rider->Platform(), platform->GetTransform());
  // Without gravity the lifted crate stays up and cannot land on the platform again.
  crate->SetUseGravity(false);
  crate->SetPosition({0, 3, 0});
  // Gives the physics steps to notice the lost contact; the test never calls StopRide itself.
  Steps(3);
  EXPECT_FALSE(rider->IsRiding());
}

}  // namespace
}  // namespace SurfaceTesting
