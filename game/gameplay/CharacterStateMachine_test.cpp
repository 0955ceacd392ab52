/*
 * Tests health, death, respawn and the shown name on a character built from its real modules, with
 * fakes for the static data and the name service. HealthRig wires everything together and counts
 * the death and respawn events; Begin then initialises the character, and Frames moves the clock.
 * A test that leaves Begin out sees the character as an uninitialised copy.
 */
#include "game/gameplay/CharacterStateMachine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "game/gameplay/Character.h"
#include "game/gameplay/IChooseNameService.h"
#include "game/shell/IStaticDataService.h"

namespace Game::Scripts::Character {
namespace {

using Engine::GameObject;

class StatsOnly final : public Infrastructure::IStaticDataService {
 public:
  // The provider already exists here, because the default initialiser of _configs runs before the
  // constructor's body.
  StatsOnly() { _configs->CharacterStatsConfig = std::make_shared<Infrastructure::CharacterStatsConfig>(); }
  std::shared_ptr<Infrastructure::ConfigsProvider> Configs() const override { return _configs; }
  std::shared_ptr<Infrastructure::DataProvider> Data() const override { return nullptr; }
  Engine::Task<> LoadAll() override { co_return; }

 private:
  std::shared_ptr<Infrastructure::ConfigsProvider> _configs = std::make_shared<Infrastructure::ConfigsProvider>();
};

// The run-long name service: it outlives every level and calls whoever is subscribed.
class NameService final : public Infrastructure::IChooseNameService {
 public:
  std::string GetName() override { return name; }
  void ShowNamePanel() override {}
  void AddOnNameChoose(NameHandler handler) override { _onNameChoose.Add(std::move(handler)); }
  void RemoveOnNameChoose(const NameHandler& handler) override { _onNameChoose.Remove(handler); }
  void Rename(const std::string& newName) {
    // Stored before the call, so a handler that asks GetName gets the new name too.
    name = newName;
    _onNameChoose.Invoke(newName);
  }
  // Lets a test see that a subscription is gone without having to call into a destroyed object.
  std::size_t Subscribers() const { return _onNameChoose.Count(); }

  std::string name = "Ada";

 private:
  Engine::Event<const std::string&> _onNameChoose;
};

// The local player's character with its health module and the health canvas over it; the
// world around it runs on the virtual clock at 60 frames a second.
struct HealthRig {
  HealthRig() {
    auto* body = object->AddComponent<Engine::Rigidbody>();
    // Leaves the pull to the CharacterGravity added next, whose enabled flag the tests read.
    body->SetUseGravity(false);
    gravity = object->AddComponent<CharacterGravity>();
    gravity->SetTargetRigidbody(body);
    auto* checker = object->AddComponent<GroundChecker>();
    checker->SetCharacterGravity(gravity);
    auto* movement = object->AddComponent<CharacterMovement>();
    health = object->AddComponent<CharacterStateMachine>();
    character = object->AddComponent<Level::Character>();
    character->SetModules(checker, movement, gravity, body);
    character->SetStateModules(health, nullptr, nullptr);

    GameObject* panel = GameObject::Create("HpCanvas");
    panel->GetTransform()->SetParent(object->GetTransform(), false);
    canvas = panel->AddComponent<UI::HpCanvas>();
    slider = panel->AddComponent<Engine::UI::Slider>();
    GameObject* label = GameObject::Create("Name");
    label->GetTransform()->SetParent(panel->GetTransform(), false);
    nameText = label->AddComponent<Engine::UI::Text>();
    canvas->SetParts(nameText, slider, nullptr);
    health->SetCanvas(canvas);

    // The listeners hold the rig's address, so a rig must stay where it was built.
    health->OnDeath().Add([this] { ++deaths; });
    health->OnRespawn().Add([this] { ++respawns; });
    character->Construct(std::make_shared<StatsOnly>(), nullptr);
    // Has to precede Begin: Initialize takes the first name, "Ada", from this service.
    health->Construct(names);
  }

  // A failed ASSERT here leaves only Begin, not the test that called it.
  void Begin() {
    character->Initialize();
    ASSERT_TRUE(character->IsInitialized());
    world.runtime().RunFrames(1);
  }
  void Frames(int count) { world.runtime().RunFrames(count); }

  // Declared ahead of object, so the world exists when the object is created and is destroyed
  // after the members below it.
  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  std::shared_ptr<NameService> names = std::make_shared<NameService>();
  GameObject* object = GameObject::Create("Character");
  CharacterGravity* gravity = nullptr;
  CharacterStateMachine* health = nullptr;
  Level::Character* character = nullptr;
  UI::HpCanvas* canvas = nullptr;
  Engine::UI::Slider* slider = nullptr;
  Engine::UI::Text* nameText = nullptr;
  int deaths = 0;
  int respawns = 0;
};

// Each TEST_F gets a new rig, so the counters start at 0.
class CharacterStateMachineTest : public ::testing::Test, protected HealthRig {};

TEST(CharacterStateMachine, DamageLowersHealthAndTheFirstHitToZeroKillsOnce) {
  struct Case {
    const char* name;
    std::vector<std::vector<int>> steps;  // the hits of each frame
    int hp;
    int deaths;
  };
  // clang-format off
  const Case cases[] = {
      {"four hits of 20 leave 20",                {{20}, {20}, {20}, {20}},         20, 0},
      {"the fifth hit of 20 kills",               {{20}, {20}, {20}, {20}, {20}},   0,  1},
      {"two killing hits in one step die once",   {{100, 100}},                     0,  1},
      {"a hit beyond the health stops at 0",      {{150}},                          0,  1},
      {"hits on the dead are ignored",            {{100}, {20}, {20, 20}},          0,  1},
  };
  // clang-format on
  for (const Case& c : cases) {
    HealthRig rig;  // each case in a world of its own
    rig.Begin();
    for (const auto& hits : c.steps) {
      for (int hit : hits) rig.character->TakeDamage(hit);
      // The longest case runs five frames, about 0.08 s, far below the 5 s pause, so no
      // regeneration blurs the expected health. Hits within one step land with no Update between
      // them, which is how {100, 100} tests the second killing blow.
      rig.Frames(1);
    }
    EXPECT_EQ(rig.health->CurrentHp(), c.hp) << c.name;
    EXPECT_EQ(rig.deaths, c.deaths) << c.name;
    // Holds for the dead as well, since the bar is set to 0 before the canvas is hidden.
    EXPECT_EQ(rig.slider->Value(), static_cast<float>(c.hp)) << c.name << ": the bar shows the health";
    const bool dead = c.deaths > 0;
    EXPECT_EQ(rig.health->IsDead(), dead) << c.name;
    EXPECT_EQ(rig.gravity->Enabled(), !dead) << c.name << ": the dead keep no gravity of their own";
    EXPECT_EQ(rig.character->CanControl(), !dead) << c.name;
    EXPECT_EQ(rig.canvas->GetGameObject()->ActiveSelf(), !dead) << c.name << ": the canvas hides on death";
  }
}

TEST_F(CharacterStateMachineTest, HealthReturnsAPointEveryOneAndAQuarterSecondsFiveSecondsAfterTheLastHit) {
  Begin();
  character->TakeDamage(60);
  ASSERT_EQ(health->CurrentHp(), 40);
  // The checks stand one frame either side of frame 300, where the pause ends at exactly 5 s and
  // rounding could decide the outcome.
  Frames(299);  // 4.98 s
  EXPECT_EQ(health->State(), CharacterState::Idle) << "the pause is not over";
  Frames(2);  // 5.02 s
  EXPECT_EQ(health->State(), CharacterState::Regen);
  EXPECT_EQ(health->CurrentHp(), 40);
  // Regeneration has run for 73 frames at most, as it may have begun on the frame before the last
  // check: 73 / 60 * 0.8 = 0.97, still below one point.
  Frames(72);  // 1.2 s of regeneration
  EXPECT_EQ(health->CurrentHp(), 40) << "0.8 points a second make no whole point in 1.2 s";
  // Now at least 77 frames have counted: 77 / 60 * 0.8 = 1.03, so one point has been given.
  Frames(5);  // 1.28 s
  EXPECT_EQ(health->CurrentHp(), 41);
  EXPECT_EQ(slider->Value(), 41.0f);

  // Takes back the point just won, 41 to 40, and stamps a new time for the pause.
  character->TakeDamage(1);
  EXPECT_EQ(health->State(), CharacterState::Idle) << "a hit during regeneration starts the pause again";
  Frames(294);  // 4.9 s
  EXPECT_EQ(health->CurrentHp(), 40);
  EXPECT_EQ(health->State(), CharacterState::Idle);

  // About 0.1 s of the pause is left, so some 79.9 s regenerate: nearly 64 points for the 60 that
  // are lacking, which puts the cap to the test.
  Frames(60 * 80);  // far past the 75 s that 60 points take
  EXPECT_EQ(health->CurrentHp(), CharacterStateMachine::kMaxHp) << "never above the maximum";
}

TEST_F(CharacterStateMachineTest, TheDeadNeverRegenerateAndARespawnBringsEverythingBackAtOnce) {
  Begin();
  const Engine::Quaternion facing = Engine::Rotation::Euler(0, 90, 0);
  health->Respawn({0, 0, 0}, facing);
  EXPECT_EQ(respawns, 1) << "a living character may be put back too";

  character->TakeDamage(100);
  // Four times the pause: a living character would have won back about 12 points in the 15 s after
  // it.
  Frames(60 * 20);
  EXPECT_EQ(health->CurrentHp(), 0);
  EXPECT_EQ(health->State(), CharacterState::Dead);

  health->Respawn({3, 4, 5}, facing);
  // No frame runs between the respawn and these checks, so everything must be restored within the
  // call itself.
  EXPECT_EQ(respawns, 2);
  EXPECT_EQ(health->CurrentHp(), 100);
  EXPECT_EQ(health->State(), CharacterState::Idle);
  EXPECT_EQ(slider->Value(), 100.0f);
  EXPECT_TRUE(canvas->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(gravity->Enabled());
  EXPECT_TRUE(character->CanControl());
  EXPECT_NEAR(object->GetTransform()->Position().z, 5.0f, 1e-4f);
  character->TakeDamage(100);
  EXPECT_EQ(deaths, 2) << "each life dies once";
}

TEST_F(CharacterStateMachineTest, NothingRespawnsOrTicksBeforeInitialize) {
  health->Respawn({3, 4, 5}, Engine::Quaternion{1, 0, 0, 0});
  // Damage needs no Initialize: health falls to 70. That makes the check below conclusive, for a
  // ticking machine would enter Regen after 5 s and still be there at 10 s with about 74 points,
  // whereas at full health it could happen to be in Idle.
  health->SetDamage(30);
  Frames(60 * 10);
  EXPECT_EQ(respawns, 0);
  EXPECT_EQ(health->State(), CharacterState::Idle) << "a copy never reaches Regen";
  EXPECT_NEAR(object->GetTransform()->Position().z, 0.0f, 1e-4f);
}

TEST_F(CharacterStateMachineTest, TheNameFollowsRenamesUntilTheCharacterIsGone) {
  Begin();
  EXPECT_EQ(nameText->GetText(), "Ada");
  names->Rename("Grace");
  EXPECT_EQ(nameText->GetText(), "Grace") << "a rename shows at once";
  EXPECT_TRUE(log.Contains("UpdateName"));

  Engine::Object::Destroy(object);  // the level unloads; the name service lives on
  Frames(1);
  // An ASSERT, so that with a subscriber left the test ends before the rename below reaches it.
  ASSERT_EQ(names->Subscribers(), 0u) << "a rename would call into the destroyed canvas";
  names->Rename("Linus");
}

}  // namespace
}  // namespace Game::Scripts::Character
