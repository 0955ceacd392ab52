/*
 * Drives the gravity switches with a free body in a test world of fixed 0.02 s frames. Zone tests
 * go from Enter through the trigger handler to the gravity zone, which requests the switch; other
 * tests call CharacterGravity directly. The fixture records the start and changed events in two
 * lists, and the tests compare those lists, the gravity vector, the body and the switch sound at
 * chosen times. The first step of a smooth switch runs within the request, so elapsed time is one
 * frame ahead of the frames run afterwards.
 */
#include "game/gameplay/CharacterGravity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "audio/game/AudioController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/TestWorld.h"
#include "framework/core/LocalizationManager.h"
#include "framework/core/LocalizationStorage.h"
#include "game/gameplay/GravityZone.h"
#include "game/gameplay/Trigger.h"
#include "game/gameplay/TriggerEventsHandler3D.h"

namespace Game::Scripts::Character {
namespace {

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Vector3;
using GravityType = CharacterGravity::GravityType;

constexpr float kFrame = 0.02f;
constexpr float kSwitchTime = 1.5f;

// Loads nothing for a language, so the table holds just the sound the fixture adds.
class ClipTable final : public ORBEX::Localization::LocalizationStorage {
 public:
  void InitLanguage() override {}
  void InitLanguage(ORBEX::Languages::Language) override {}
};

Engine::RuntimeOptions FrameOptions() {
  Engine::RuntimeOptions options;
  // Equal frame and physics steps keep the timing exact enough to count: a switch of 1.5 s takes
  // 75 steps.
  options.frameDelta = kFrame;
  options.fixedDelta = kFrame;
  return options;
}

// Degrees of the turn that takes one rotation to the other.
float AngleBetween(Quaternion a, Quaternion b) {
  // The dot of two unit quaternions is the cosine of half the angle, so 0.7071 means 90 degrees.
  // The absolute value is needed because q and -q are the same rotation, and the minimum keeps
  // rounding above 1 from making acos return NaN.
  return 2.0f * std::acos(std::min(1.0f, std::fabs(glm::dot(a, b)))) * Engine::Mathf::Rad2Deg;
}

// A free body standing in for the character, and a gravity zone the test makes it enter.
class CharacterGravityTest : public ::testing::Test {
 protected:
  CharacterGravityTest() {
    ORBEX::LocalizationManager::Initialize(table, ORBEX::Languages::Language::None);
    for (const char* name : {"SFX_gravity_change"})
      table->AddSound(Engine::AudioClip::Create(name, 5000, 1, 1000), table->nonlanguage_sounds);
    body = hero->AddComponent<Engine::Rigidbody>();
    // Without the engine's own gravity the velocity changes only through what a switch does to it.
    body->SetUseGravity(false);
    gravity = hero->AddComponent<CharacterGravity>();
    gravity->SetTargetRigidbody(body);
    gravity->OnGravityChanged().Add([this](GravityType type) { changed.push_back(type); });
    gravity->OnStartGravityChange().Add([this](GravityType type, float) { started.push_back(type); });
    RunFor(kFrame);  // a frame has passed, so the first step of a switch has a frame time
  }

  // A zone turned by yaw degrees about the vertical.
  Level::GravityZone* Zone(GravityType type, float duration, float yaw = 0) {
    GameObject* zone = GameObject::Create("Zone");
    zone->GetTransform()->SetRotation(Engine::Rotation::Euler(0, yaw, 0));
    zone->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
    // The handler of the newest zone replaces the previous one, so Enter acts on the zone created
    // last.
    handler = zone->AddComponent<Components::Triggers::TriggerEventsHandler3D>();
    auto* trigger = zone->AddComponent<Components::Triggers::Trigger>();
    trigger->SetHandler(handler);
    auto* gravityZone = zone->AddComponent<Level::GravityZone>();
    gravityZone->SetUp(trigger, type, duration);
    return gravityZone;
  }
  // Calls the handler directly, so the hero need not overlap the zone's collider.
  void Enter() { handler->EnterTrigger(hero); }
  static bool SoundPlays() {
    return ORBEX::AudioController::IsSoundPlaying("SFX_gravity_change", ORBEX::StreamGroup::FX);
  }
  void RunFor(float seconds) { world.runtime().RunFor(seconds); }

  // Members are initialised in this order: the world has to exist before the hero's initialiser
  // creates an object.
  Engine::Testing::TestWorld world{FrameOptions()};
  Engine::Testing::LogCapture log;
  std::shared_ptr<ClipTable> table = std::make_shared<ClipTable>();
  GameObject* hero = GameObject::Create("Hero");
  Engine::Rigidbody* body = nullptr;
  CharacterGravity* gravity = nullptr;
  Components::Triggers::TriggerEventsHandler3D* handler = nullptr;
  std::vector<GravityType> changed, started;
};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

struct SwitchCase {
  GravityType from, to;
  Vector3 push;  // the body's velocity right after entering; (3, 4, 5) is the velocity it had
};

TEST_F(CharacterGravityTest, EachZoneSwitchPointsAtTheNewFloorAtOnceAndCompletesAfterItsDuration) {
  const Vector3 falling{3, 4, 5};
  // clang-format off
  const SwitchCase cases[] = {
      {GravityType::Down, GravityType::Up,       falling},       // opposite: no push
      {GravityType::Up,   GravityType::Down,     falling},       // opposite: no push
      {GravityType::Down, GravityType::Left,     {0, 20, 0}},
      {GravityType::Down, GravityType::Right,    {0, 20, 0}},
      {GravityType::Down, GravityType::Forward,  {0, 20, 0}},
      {GravityType::Down, GravityType::Backward, {0, 20, 0}},
      {GravityType::Left, GravityType::Down,     {20, 0, 0}},
  };
  // clang-format on
  for (const auto& c : cases) {
    const std::string name = "to " + std::to_string(static_cast<int>(c.to));
    // Forcing the start type raises a changed event of its own, which is why the lists are cleared
    // after it. It also ends the case before at full strength.
    gravity->ForceSetGravityType(c.from);
    changed.clear();
    started.clear();
    body->SetVelocity(falling);
    Level::GravityZone* zone = Zone(c.to, kSwitchTime);
    Enter();

    const Vector3 direction = CharacterGravity::GravityDirection(c.to);
    // One step has run: 0.02 / 1.5 gives a length of about 0.013 along the new direction, while
    // the type in force is still the old one.
    ExpectNear(gravity->GetGravityVector(), direction * (kFrame / kSwitchTime), 1e-4f, name + ": a small pull at once");
    ExpectNear(body->Velocity(), c.push, 1e-3f, name + ": push");
    EXPECT_TRUE(gravity->IsProcessSwitching()) << name;
    EXPECT_EQ(gravity->CurrentGravityType(), c.from) << name;
    EXPECT_EQ(started, std::vector<GravityType>{c.to}) << name;
    EXPECT_TRUE(SoundPlays()) << name;

    // 1.4 s is short of the 1.5 s duration and the next 0.15 s goes past it, so the change must
    // fall between the two checks.
    RunFor(kSwitchTime - 0.1f);
    EXPECT_TRUE(changed.empty()) << name << ": still switching";
    RunFor(0.15f);
    EXPECT_EQ(changed, std::vector<GravityType>{c.to}) << name;
    EXPECT_EQ(gravity->CurrentGravityType(), c.to) << name;
    EXPECT_FALSE(gravity->IsProcessSwitching()) << name;
    ExpectNear(gravity->GetGravityVector(), direction, 1e-6f, name + ": full strength");
    ExpectNear(body->Rotation() * Engine::Vectors::Up, -direction, 1e-4f, name + ": the body stands on the new floor");
    GameObject::Destroy(zone->GetGameObject());
    RunFor(kFrame);
  }
}

TEST_F(CharacterGravityTest, TheBodyTurnsSmoothlyToFaceAlongTheZone) {
  Level::GravityZone* zone = Zone(GravityType::Down, kSwitchTime, 30);
  gravity->ForceSetGravityType(GravityType::Left);
  const Quaternion start = body->Rotation();
  Enter();
  const Quaternion target = gravity->AlignCharacterOrientation(GravityType::Down, zone->GetTransform());
  // From lying on the left wall to standing with a yaw of 30 degrees is a turn of about 94
  // degrees, large enough for the 2 degree tolerance at half way to mean something.
  const float whole = AngleBetween(start, target);
  ASSERT_GT(whole, 60.0f);
  // 0.73 s here plus the 0.02 s of the first step make 0.75 s, half of the duration; Slerp turns
  // at an even rate, so half the angle is due.
  RunFor(0.75f - kFrame);  // the first step ran within the call
  EXPECT_NEAR(AngleBetween(start, body->Rotation()), whole / 2, 2.0f) << "half way at half the time";
  RunFor(0.8f);
  ExpectNear(body->Rotation() * Engine::Vectors::Forward, zone->GetTransform()->Forward(), 1e-4f, "faces the zone");
  EXPECT_NEAR(AngleBetween(target, body->Rotation()), 0.0f, 0.1f);
}

TEST_F(CharacterGravityTest, AZoneOfTheCurrentTypeDoesNothing) {
  Zone(GravityType::Down, kSwitchTime);
  body->SetVelocity({1, 2, 3});
  Enter();
  // SetGravityType would raise the start event even for an unchanged type, so an empty list shows
  // that the zone did not make the request.
  EXPECT_TRUE(started.empty());
  EXPECT_TRUE(changed.empty());
  EXPECT_FALSE(SoundPlays());
  EXPECT_FALSE(gravity->IsProcessSwitching());
  ExpectNear(body->Velocity(), {1, 2, 3}, 1e-6f, "velocity");
}

TEST_F(CharacterGravityTest, AZoneWithoutDurationSwitchesWithinTheCall) {
  Zone(GravityType::Forward, 0);
  Enter();
  EXPECT_EQ(changed, std::vector<GravityType>{GravityType::Forward});
  EXPECT_FALSE(gravity->IsProcessSwitching());
  ExpectNear(gravity->GetGravityVector(), {0, 0, 1}, 1e-6f, "full strength");
  // BeginSwitch finishes an instant switch and returns false, which leaves SetGravityType before
  // the sound.
  EXPECT_FALSE(SoundPlays());
}

TEST_F(CharacterGravityTest, MidSwitchTheOldTypeDoesNotSwitchBackButAThirdRestarts) {
  Zone(GravityType::Left, kSwitchTime);
  Enter();
  RunFor(0.5f);
  Zone(GravityType::Down, kSwitchTime);  // the type still in force
  Enter();
  // Normalised because the strength is only about a third by now; the direction alone tells which
  // switch is running.
  ExpectNear(Engine::Vector::Normalized(gravity->GetGravityVector()), {-1, 0, 0}, 1e-5f, "still turning left");
  Zone(GravityType::Right, kSwitchTime);
  Enter();
  // 1.7 s after the first zone the switch to Left would be over, but the one to Right is only 1.2
  // s old. An empty list therefore proves that the first was stopped.
  RunFor(1.2f);
  EXPECT_TRUE(changed.empty()) << "the restart runs its whole duration";
  RunFor(0.4f);
  EXPECT_EQ(changed, std::vector<GravityType>{GravityType::Right});
}

TEST_F(CharacterGravityTest, ANegativeGravityValueReversesEveryDirection) {
  gravity->SetGravityValue(-9.8f);
  // Runs through the whole enum, None included, whose zero vector has no direction to reverse.
  for (int t = 0; t <= 6; ++t) {
    const auto type = static_cast<GravityType>(t);
    gravity->ForceSetGravityType(type);
    ExpectNear(gravity->GetGravityVector(), -CharacterGravity::GravityDirection(type), 1e-6f, std::to_string(t));
  }
}

TEST_F(CharacterGravityTest, TheForcedSwitchTurnsTheBodyAtOnceWithoutStartEventOrSound) {
  gravity->ForceSetGravityType(GravityType::Right);
  EXPECT_TRUE(started.empty());
  EXPECT_EQ(changed, std::vector<GravityType>{GravityType::Right});
  EXPECT_FALSE(SoundPlays());
  // Gravity to the right pulls along (1, 0, 0), so up is its opposite.
  ExpectNear(body->Rotation() * Engine::Vectors::Up, {-1, 0, 0}, 1e-5f, "up");
}

TEST_F(CharacterGravityTest, ThePlainSwitchStartsAtHalfStrengthAndTurnsInHalfTheTime) {
  body->SetVelocity({1, 2, 3});
  gravity->SetGravityType(GravityType::Backward, 1.0f);
  // The first step of 0.02 s in a duration of 1 s gives 0.5 + 0.02 * 0.5 = 0.51.
  EXPECT_NEAR(Engine::Vector::Magnitude(gravity->GetGravityVector()), 0.5f + 0.5f * kFrame, 1e-4f);
  ExpectNear(body->Velocity(), {1, 2, 3}, 1e-6f, "no push");
  EXPECT_FALSE(SoundPlays());
  RunFor(0.5f);  // its last turning step is one frame short of the whole turn
  // At 96% of a 90 degree turn about 3.6 degrees are missing, hence the limit of 5.
  EXPECT_LT(Engine::Vector::Angle(body->Rotation() * Engine::Vectors::Up, {0, 0, 1}), 5.0f)
      << "turned in half the time";
  EXPECT_TRUE(changed.empty());
  // Together with the 0.5 s before, this passes the full second, when the routine sets the exact
  // rotation and raises the event.
  RunFor(0.52f);
  EXPECT_EQ(changed, std::vector<GravityType>{GravityType::Backward});
  ExpectNear(body->Rotation() * Engine::Vectors::Up, {0, 0, 1}, 1e-5f, "up at the end");
}

}  // namespace
}  // namespace Game::Scripts::Character
