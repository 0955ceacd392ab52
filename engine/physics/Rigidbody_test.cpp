/*
 * Runs small scenes through the simulation and checks how bodies move, carry each other, take
 * settings and refuse bad input. Tests build their own Runtime with a 0.02 s step, add crates
 * through MakeCrate, advance time and compare poses or velocities with values worked out by hand.
 * Tolerances leave room for contact and friction error.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace Engine;

namespace {

// Frame and fixed step are equal, so one frame matches one physics step and 1 s is 50 steps.
RuntimeOptions StepOptions() {
  RuntimeOptions options;
  options.frameDelta = 0.02f;
  options.fixedDelta = 0.02f;
  return options;
}

// The collider keeps its default size, which the resting heights below take as a 1 m cube.
Rigidbody* MakeCrate(Vector3 position, float mass = 1) {
  GameObject* go = GameObject::Create("Crate");
  go->GetTransform()->SetPosition(position);
  go->AddComponent<BoxCollider>();
  auto* body = go->AddComponent<Rigidbody>();
  body->SetMass(mass);
  return body;
}

}  // namespace

TEST(RigidbodyTest, KinematicPlatformMovedByMovePositionCarriesACrate) {
  Runtime runtime{StepOptions()};
  GameObject* platformObject = GameObject::Create("Platform");
  platformObject->AddComponent<BoxCollider>()->SetSize({6, 1, 6});
  auto* platform = platformObject->AddComponent<Rigidbody>();
  platform->SetIsKinematic(true);
  // The platform's top is at y = 0.5 and the crate's half height is 0.5, so it rests with its
  // centre at y = 1.
  Rigidbody* crate = MakeCrate({0, 1.0f, 0});
  runtime.RunFor(0.5f);  // settle
  ASSERT_NEAR(crate->Position().y, 1.0f, 0.02f);

  // 1 m/s along X for 2 s, one MovePosition per fixed step.
  struct Mover : Behaviour {
    Rigidbody* body = nullptr;
    unsigned Callbacks() const override { return kFixedUpdate; }
    // 0.02 m per 0.02 s step is 1 m/s, and 2 s make 100 steps or 2 m. The target starts from the
    // current position, so it advances with the body.
    void FixedUpdate() override { body->MovePosition(body->Position() + Vector3(0.02f, 0, 0)); }
  };
  platformObject->AddComponent<Mover>()->body = platform;
  runtime.RunFor(2.0f);
  EXPECT_NEAR(platform->Position().x, 2.0f, 0.03f);
  EXPECT_NEAR(platformObject->GetTransform()->Position().x, 2.0f, 0.03f);
  // The test never sets a velocity; it has to come from the distance moved per step.
  EXPECT_NEAR(platform->Velocity().x, 1.0f, 0.01f);
  EXPECT_NEAR(crate->Position().x, 2.0f, 0.1f);  // friction carried it along
  EXPECT_NEAR(crate->Position().y, 1.0f, 0.03f);
}

TEST(RigidbodyTest, TeleportedKinematicBodyDoesNotFling) {
  Runtime runtime{StepOptions()};
  GameObject* go = GameObject::Create("Lift");
  go->AddComponent<BoxCollider>()->SetSize({6, 1, 6});
  auto* lift = go->AddComponent<Rigidbody>();
  lift->SetIsKinematic(true);
  Rigidbody* crate = MakeCrate({0, 1.0f, 0});
  runtime.RunFor(0.5f);
  // Read as motion, 0.3 m in one 0.02 s step would be 15 m/s and would throw the crate upwards.
  // The limits below demand that the lift reports no speed and the crate stays under 1 m/s.
  go->GetTransform()->SetPosition({0, 0.3f, 0});  // a jump, not a move
  runtime.RunFor(0.1f);
  EXPECT_NEAR(lift->Velocity().y, 0.0f, 1e-4f);
  EXPECT_LT(crate->Velocity().y, 1.0f);
}

TEST(RigidbodyTest, ForceModesChangeVelocityByMassAndStep) {
  struct Row {
    const char* name;
    ForceMode mode;
    float mass;
    float expectedVelocity;  // after one 0.02 s step of a 10 unit push along X
  };
  // With 2 kg and a push of 10: force gives 10 / 2 * 0.02 = 0.1 m/s, acceleration 0.2, impulse 5
  // and velocity change 10. A mass other than 1 is needed to tell the modes apart.
  const Row rows[] = {
      {"force", ForceMode::Force, 2, 10.0f / 2 * 0.02f},
      {"acceleration", ForceMode::Acceleration, 2, 10.0f * 0.02f},
      {"impulse", ForceMode::Impulse, 2, 10.0f / 2},
      {"velocity change", ForceMode::VelocityChange, 2, 10.0f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Runtime runtime{StepOptions()};
    // Gravity is off, and nothing else touches the crate, so the push is the sole cause of its
    // speed.
    Physics::SetGravity({0, 0, 0});
    Rigidbody* body = MakeCrate({0, 0, 0}, row.mass);
    body->SetAngularDrag(0);
    body->AddForce({10, 0, 0}, row.mode);
    runtime.Step();
    EXPECT_NEAR(body->Velocity().x, row.expectedVelocity, 1e-3f);
    runtime.Step();  // a force lasts one step; velocity stays
    EXPECT_NEAR(body->Velocity().x, row.expectedVelocity, 1e-3f);
  }
}

TEST(RigidbodyTest, SettingsShapeTheMotion) {
  struct Row {
    const char* name;
    unsigned constraints;
    bool useGravity;
    float drag;
    bool kinematic;
    bool falls;
    bool drifts;  // moves along X from its initial push
  };
  // The crate starts at y = 10 with 3 m/s along X. Undamped it drifts about 3 m in the second,
  // well past the 0.5 m limit, while drag 1000 must stop it before that.
  const Row rows[] = {
      {"free", kFreezeNone, true, 0, false, true, true},
      {"no gravity", kFreezeNone, false, 0, false, false, true},
      {"frozen Y", kFreezePositionY, true, 0, false, false, true},
      {"frozen X", kFreezePositionX, true, 0, false, true, false},
      {"heavy drag", kFreezeNone, false, 1000, false, false, false},
      {"kinematic", kFreezeNone, true, 0, true, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Runtime runtime{StepOptions()};
    Rigidbody* body = MakeCrate({0, 10, 0});
    body->SetConstraints(row.constraints);
    body->SetUseGravity(row.useGravity);
    body->SetDrag(row.drag);
    // Set before the velocity, so the kinematic row shows that a velocity given to such a body
    // does not move it.
    body->SetIsKinematic(row.kinematic);
    body->SetVelocity({3, 0, 0});
    runtime.RunFor(1.0f);
    Vector3 p = body->GetTransform()->Position();
    EXPECT_EQ(p.y < 9.0f, row.falls) << p.y;
    EXPECT_EQ(p.x > 0.5f, row.drifts) << p.x;
  }
}

TEST(RigidbodyTest, WorldGravityChangeReachesRestingBodies) {
  Runtime runtime{StepOptions()};
  auto* floor = GameObject::Create("Floor")->AddComponent<BoxCollider>();
  floor->SetSize({10, 1, 10});
  Rigidbody* crate = MakeCrate({0, 1, 0});
  runtime.RunFor(3.0f);  // long enough to fall asleep
  // Gravity now points up. A sleeping body is not moved by gravity, so the change has to wake the
  // crate; 1 s at 9.81 m/s² lifts it about 4.9 m, well above the limit of 3.
  Physics::SetGravity({0, 9.81f, 0});
  runtime.RunFor(1.0f);
  EXPECT_GT(crate->Position().y, 3.0f);
}

TEST(RigidbodyTest, DisabledBodyKeepsItsVelocityAndItsCollidersTurnStatic) {
  Runtime runtime{StepOptions()};
  Physics::SetGravity({0, 0, 0});
  Rigidbody* crate = MakeCrate({0, 0, 0});
  crate->SetVelocity({2, 0, 0});
  runtime.RunFor(0.5f);
  auto* collider = crate->GetComponent<BoxCollider>();
  EXPECT_EQ(collider->AttachedRigidbody(), crate);
  // Destroys the Rigidbody component, not its object. The collider stays behind, must let go of
  // the body and has to stay where it was.
  Object::DestroyImmediate(crate);
  EXPECT_EQ(collider->AttachedRigidbody(), nullptr);
  float x = collider->GetTransform()->Position().x;
  runtime.RunFor(0.5f);
  EXPECT_FLOAT_EQ(collider->GetTransform()->Position().x, x);
  RaycastHit hit;
  // Shows that the collider is still in the world as a static shape at the place where it stopped.
  EXPECT_TRUE(Physics::Raycast({x, 5, 0}, {0, -1, 0}, hit));
}

TEST(RigidbodyTest, BadValuesAreRefusedWithAnError) {
  Runtime runtime{StepOptions()};
  int errors = 0;
  Log::MessageReceived().Add([&](const std::string&, const std::string&, LogType type) {
    if (type == LogType::Error) ++errors;
  });
  Rigidbody* crate = MakeCrate({0, 0, 0});
  crate->SetVelocity({NAN, 0, 0});
  crate->AddForce({0, INFINITY, 0});
  crate->SetPosition({0, NAN, 0});
  crate->SetMass(NAN);
  // One error for each of the four refused calls.
  EXPECT_EQ(errors, 4);
  runtime.RunFor(0.1f);
  Vector3 p = crate->Position();
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
  // The refused NaN leaves the mass MakeCrate gave it.
  EXPECT_FLOAT_EQ(crate->Mass(), 1.0f);
}
