/*
 * Drives portals in a small simulated world and checks where the character ends up, which events
 * fire and how the camera controller reacts. Most tests build a pair with Make, call EnterTrigger
 * on the handler in place of a physical contact, and run the world past the activation delay. The
 * journal gathers the enter and exit events of the portals in firing order, so a single comparison
 * shows both who took part and when. One test uses real colliders instead, and two more add a
 * PortalsController with a camera.
 */
#include "game/gameplay/Portal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/game/AudioController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rig/FreeLookCamera.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/testing/TestWorld.h"
#include "framework/core/LocalizationManager.h"
#include "framework/core/LocalizationStorage.h"
#include "game/gameplay/Character.h"
#include "game/gameplay/CharacterGravity.h"
#include "game/gameplay/FollowCamera.h"
#include "game/gameplay/FollowOrbitCamera.h"
#include "game/gameplay/GameParticleVisuals.h"
#include "game/gameplay/PortalsController.h"
#include "game/gameplay/TestCharacter.h"
#include "game/gameplay/TriggerEventsHandler3D.h"

namespace Game::Scripts::Level {
namespace {

using Engine::GameObject;
using Engine::Vector3;
using PortalType = Portal::PortalType;

// Both language hooks do nothing, so the table holds just the clips that the fixture adds.
class ClipTable final : public ORBEX::Localization::LocalizationStorage {
 public:
  void InitLanguage() override {}
  void InitLanguage(ORBEX::Languages::Language) override {}
};

// Steps of 0.01 s make the activation delay of 0.05 s five frames long, fine enough to look just
// before and just after it.
Engine::RuntimeOptions FrameOptions() {
  Engine::RuntimeOptions options;
  options.frameDelta = 0.01f;
  options.fixedDelta = 0.01f;
  return options;
}

// The handler is kept beside the portal because tests call EnterTrigger and ExitTrigger on it to
// simulate a body crossing the volume.
struct PortalObject {
  Portal* portal;
  Components::Triggers::TriggerEventsHandler3D* handler;
};

// Gives each test its own world, a hero with a Character component, and a journal of portal
// events.
class PortalTest : public ::testing::Test {
 protected:
  PortalTest() {
    ORBEX::LocalizationManager::Initialize(table, ORBEX::Languages::Language::None);
    // Clips are registered under the two names that Portal plays, so that Playing has real sounds
    // to look for.
    for (const char* name : {"SFX_teleport_short_in", "SFX_teleport_short_out"})
      table->AddSound(Engine::AudioClip::Create(name, 5000, 1, 1000), table->nonlanguage_sounds);
    hero->AddComponent<Character>();
  }

  // Builds a portal with its trigger already wired and the default spawn distance of 2.5. A yaw of
  // 90 turns it to face +x. The journal entries are the name plus " in" or " out", so portal "A"
  // writes "A in" when a character enters it.
  PortalObject Make(const std::string& name, int id, PortalType type, Vector3 position, float yaw) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform()->SetPosition(position);
    object->GetTransform()->SetRotation(Engine::Rotation::Euler(0, yaw, 0));
    auto* handler = object->AddComponent<Components::Triggers::TriggerEventsHandler3D>();
    auto* trigger = object->AddComponent<Components::Triggers::Trigger>();
    trigger->SetHandler(handler);
    auto* portal = object->AddComponent<Portal>();
    portal->SetUp(trigger, id, type);
    portal->OnCharacterEnter().Add([this, name] { journal.push_back(name + " in"); });
    portal->OnCharacterExit().Add([this, name] { journal.push_back(name + " out"); });
    return {portal, handler};
  }
  static bool Playing(const char* name) { return ORBEX::AudioController::IsSoundPlaying(name, ORBEX::StreamGroup::FX); }
  Vector3 HeroAt() const { return hero->GetTransform()->Position(); }
  void RunFor(float seconds) { world.runtime().RunFor(seconds); }

  // Members are initialised in the order of declaration: the world has to come before hero, whose
  // initialiser already creates an object.
  Engine::Testing::TestWorld world{FrameOptions()};
  Engine::Testing::LogCapture log;
  std::shared_ptr<ClipTable> table = std::make_shared<ClipTable>();
  GameObject* hero = GameObject::Create("Hero");
  std::vector<std::string> journal;
};

// Compares by distance, so one tolerance covers all three axes, and prints the actual position on
// failure.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
  EXPECT_NEAR(Engine::Vector::Distance(actual, expected), 0.0f, 1e-4f)
      << what << ": " << actual.x << ", " << actual.y << ", " << actual.z;
}

// "Other" has id 8 and must not react: had it done so, the journal would hold an "Other out"
// entry.
TEST_F(PortalTest, AnEntryPutsTheCharacterInFrontOfItsPartnerAfterTheDelayFacingItsWay) {
  PortalObject entry = Make("A", 7, PortalType::Entry, {0, 0, 0}, 0);
  Make("B", 7, PortalType::Exit, {10, 5, 0}, 90);  // faces +x
  Make("Other", 8, PortalType::Exit, {-10, 0, 0}, 0);
  hero->GetTransform()->SetPosition({0, 0, 0.5f});

  entry.handler->EnterTrigger(hero);
  EXPECT_EQ(journal, std::vector<std::string>{"A in"});
  EXPECT_TRUE(Playing("SFX_teleport_short_in"));
  // Runs to 0.03 s, still short of the 0.05 s delay, so the character must not have moved.
  RunFor(Portal::kActivationDelay - 0.02f);
  ExpectNear(HeroAt(), {0, 0, 0.5f}, "not yet");
  // Brings the total to 0.06 s, one frame past the delay. B's position (10, 5, 0) plus 2.5 along
  // +x gives (12.5, 5, 0).
  RunFor(0.03f);
  ExpectNear(HeroAt(), {12.5f, 5, 0}, "2.5 in front of B");
  ExpectNear(hero->GetTransform()->Forward(), {1, 0, 0}, "facing B's way");
  EXPECT_EQ(journal, (std::vector<std::string>{"A in", "B out"}));
  EXPECT_TRUE(Playing("SFX_teleport_short_out"));
  EXPECT_TRUE(entry.portal->IsActive()) << "an entry stays open";
}

// Covers the type and the active flag together: only entry and side-to-side portals accept, and a
// closed entry refuses as well.
TEST_F(PortalTest, WhichPortalsAcceptTheCharacter) {
  struct Case {
    PortalType type;
    bool active;
    bool teleports;
  };
  // clang-format off
  const Case cases[] = {
      {PortalType::Entry,      true,  true},
      {PortalType::SideToSide, true,  true},
      {PortalType::Exit,       true,  false},
      {PortalType::None,       true,  false},
      {PortalType::Entry,      false, false},
  };
  // clang-format on
  int row = 0;
  for (const auto& c : cases) {
    // Portals of earlier rows remain in the world, so each row takes an id of its own, from 100 to
    // 104, to keep them from answering.
    const int id = 100 + row++;
    PortalObject from = Make("From", id, c.type, {0, 0, 0}, 0);
    from.portal->SetIsActive(c.active);
    Make("To", id, PortalType::Exit, {0, 0, 20}, 0);
    hero->GetTransform()->SetPosition({0, 0, 0});
    from.handler->EnterTrigger(hero);
    RunFor(0.1f);
    // A teleported hero stands at z = 20 + 2.5 = 22.5 and a refused one stays at 0, so 10
    // separates the two. The row in the message counts from 1, since it was already incremented.
    EXPECT_EQ(HeroAt().z > 10, c.teleports) << "row " << row;
  }
}

// A portal sends characters only: a body that merely has gravity (a crate in a zone) stays.
TEST_F(PortalTest, OnlyACharacterIsSent) {
  PortalObject entry = Make("A", 6, PortalType::Entry, {0, 0, 0}, 0);
  Make("B", 6, PortalType::Exit, {0, 0, 20}, 0);
  GameObject* crate = GameObject::Create("Crate");
  crate->AddComponent<Scripts::Character::CharacterGravity>();
  entry.handler->EnterTrigger(crate);
  RunFor(0.1f);
  ExpectNear(crate->GetTransform()->Position(), {0, 0, 0}, "the crate stays");
  EXPECT_TRUE(journal.empty());
  // Sending the hero through the same portal afterwards proves that it was open and paired, so the
  // crate stayed because of what it is.
  entry.handler->EnterTrigger(hero);
  RunFor(0.1f);
  ExpectNear(HeroAt(), {0, 0, 22.5f}, "the character is sent");
}

// Smoke bursts at the character's middle where it goes in and again where it comes out.
TEST_F(PortalTest, SmokeBurstsWhereTheCharacterGoesInAndWhereItComesOut) {
  auto smoke = std::make_shared<Engine::GameObjectTemplate>("Smoke",
                                                            nlohmann::ordered_json::parse(
                                                                R"({"objects": [{"name": "Smoke", "components": [
          {"type": "ParticleSystem", "loop": false, "playOnAwake": false, "startLifetime": 1}]}]})"));
  GameParticleVisuals* visuals = nullptr;
  {
    Engine::Runtime::ConstructionScope scope;
    visuals = GameObject::Create("Visuals")->AddComponent<GameParticleVisuals>();
    visuals->SetParticleDatas({{GameParticleType::CharacterSmokeExplosion, smoke}});
  }
  PortalObject entry = Make("A", 9, PortalType::Entry, {0, 0, 0}, 0);
  Make("B", 9, PortalType::Exit, {10, 0, 0}, 0);
  hero->GetTransform()->SetPosition({0, 0, 0.5f});
  // Lists the positions of the pooled smoke effects that are currently busy; idle or empty pool
  // slots are skipped.
  const auto busy = [&] {
    std::vector<Vector3> at;
    for (const auto& p : visuals->PoolOf(GameParticleType::CharacterSmokeExplosion)->Items())
      if (p && GameParticleVisuals::IsBusy(*p)) at.push_back(p->GetTransform()->Position());
    return at;
  };

  entry.handler->EnterTrigger(hero);
  // Checked before any time passes: the routine runs up to its wait inside EnterTrigger, so the
  // first burst is already there.
  ASSERT_EQ(busy().size(), 1u);
  ExpectNear(busy()[0], {0, 1, 0.5f}, "smoke where it went in");
  RunFor(0.1f);
  const std::vector<Vector3> after = busy();
  ASSERT_EQ(after.size(), 2u);
  // The order of the pool is not assumed, so the burst that is not at the entrance is picked. The
  // exit point is (10, 0, 2.5), and the smoke sits 1 above it.
  ExpectNear(after[0] == Vector3{0, 1, 0.5f} ? after[1] : after[0], {10, 1, 2.5f}, "smoke where it came out");
}

// A character walks in with its capsule and its foot sensor, both triggering the portal: it
// goes in once and comes out once.
TEST_F(PortalTest, ACharacterWalkingInWithItsFootSensorGoesThroughOnce) {
  // Here the trigger is reached by physics: a box 0.6 deep is added to the entry, and the hero
  // walks into it rather than being announced by the handler.
  PortalObject entry = Make("A", 4, PortalType::Entry, {0, 0, 0}, 0);
  Make("B", 4, PortalType::Exit, {10, 0, 0}, 0);
  auto* volume = entry.portal->GetGameObject()->AddComponent<Engine::BoxCollider>();
  volume->SetSize({2, 2, 0.6f});
  volume->SetIsTrigger(true);
  hero->GetTransform()->SetPosition({0, 0, -3});
  Testing::AddCharacterColliders(hero)->SetVelocity({0, 0, 4});
  // From z = -3 at 4 units per second the hero needs 0.75 s to the portal's centre, so one second
  // covers the entry and the delay.
  RunFor(1.0f);
  EXPECT_EQ(journal, (std::vector<std::string>{"A in", "B out"}));
}

// While the character is inside a portal the player cannot turn the camera; once it is out
// the camera is put behind it again.
TEST_F(PortalTest, TheControllerHoldsTheCameraWhileThePortalIsUsedAndResetsItAfter) {
  GameObject* rig = GameObject::Create("Rig");
  auto* freeLook = GameObject::Create("FreeLook")->AddComponent<Engine::FreeLookCamera>();
  auto* camera = rig->AddComponent<Cameras::FollowOrbitCamera>();
  camera->SetUpRig(freeLook, GameObject::Create("WorldUp")->GetTransform(), nullptr);
  camera->Initialize(hero->GetTransform(), hero->GetComponent<Scripts::Character::CharacterGravity>());
  PortalObject entry = Make("A", 11, PortalType::Entry, {0, 0, 0}, 0);
  Make("B", 11, PortalType::Exit, {0, 0, 20}, 0);
  // Created after both portals, because the controller collects them once in Awake and would not
  // see later ones.
  auto* controller = GameObject::Create("Portals")->AddComponent<PortalsController>();
  controller->SetFollowCamera(camera);
  EXPECT_EQ(controller->Portals().size(), 2u) << "every portal of the scene, collected at creation";
  RunFor(0.02f);
  ASSERT_TRUE(camera->IsCanControl());

  entry.handler->EnterTrigger(hero);
  EXPECT_FALSE(camera->IsCanControl()) << "inside the portal";
  // Ends 0.01 s after the delay, when the exit event has started the camera reset but the reset is
  // still running. That is why control is still withheld below.
  RunFor(Portal::kActivationDelay + 0.01f);
  EXPECT_TRUE(freeLook->Recentering().enabled) << "out: the reset recentres behind the character";
  EXPECT_FALSE(camera->IsCanControl());
  RunFor(0.3f);
  EXPECT_TRUE(camera->IsCanControl()) << "the reset has ended";

  // Disabling removes the controller's handlers. The entry is still open and raises its enter
  // event, but nobody takes control from the player any more.
  controller->SetEnabled(false);
  entry.handler->EnterTrigger(hero);
  EXPECT_TRUE(camera->IsCanControl()) << "a disabled controller leaves the camera alone";
}

// A scene-placed level's follow camera is held the same way, and comes out behind the
// character, which faces along the exit's way.
TEST_F(PortalTest, TheControllerHoldsALevelsFollowCameraAndPutsItBehindTheCharacterAfter) {
  auto* camera = GameObject::Create("FollowCamera")->AddComponent<Cameras::FollowCamera>();
  camera->SetTarget(hero->GetTransform());
  PortalObject entry = Make("A", 12, PortalType::Entry, {0, 0, 0}, 0);
  Make("B", 12, PortalType::Exit, {0, 0, 20}, 90);
  auto* controller = GameObject::Create("Portals")->AddComponent<PortalsController>();
  // Sets only the level camera; the orbit camera reference stays empty and the controller skips
  // it.
  controller->SetLevelCamera(camera);
  RunFor(0.02f);

  entry.handler->EnterTrigger(hero);
  EXPECT_FALSE(camera->IsCanControl()) << "inside the portal";
  RunFor(Portal::kActivationDelay + 0.01f);
  // Unlike the orbit camera, this one has control back as soon as the character is out, with no
  // reset time to wait for.
  EXPECT_TRUE(camera->IsCanControl()) << "out";
  // B is turned by 90 and the hero takes over that rotation, so a camera behind the hero has the
  // same angle.
  EXPECT_NEAR(camera->CurrentAngleY(), 90, 0.01f) << "behind the character, along the exit's way";
  EXPECT_NEAR(camera->CurrentAngleX(), camera->defaultXRotation, 0.01f);
}

// Sends the hero there and back through one pair, then checks with a second pair that an exit is
// closed by use.
TEST_F(PortalTest, SideToSidePortalsSendBothWaysAndAnUsedExitStaysClosed) {
  PortalObject left = Make("L", 3, PortalType::SideToSide, {0, 0, 0}, 0);
  PortalObject right = Make("R", 3, PortalType::SideToSide, {0, 0, 20}, 0);
  left.handler->EnterTrigger(hero);
  RunFor(0.1f);
  ExpectNear(HeroAt(), {0, 0, 22.5f}, "out of R");
  // No ExitTrigger was sent, so R can only be open because SendOut reopened it itself; the way
  // back depends on that.
  EXPECT_TRUE(right.portal->IsActive());
  right.handler->EnterTrigger(hero);
  RunFor(0.1f);
  ExpectNear(HeroAt(), {0, 0, 2.5f}, "back out of L");

  PortalObject entry = Make("In", 4, PortalType::Entry, {50, 0, 0}, 0);
  PortalObject exit = Make("Out", 4, PortalType::Exit, {50, 0, 20}, 0);
  entry.handler->EnterTrigger(hero);
  RunFor(0.1f);
  EXPECT_FALSE(exit.portal->IsActive());
  // Leaving the volume runs OnExit, which reopens side-to-side portals alone, so the exit must
  // remain closed.
  exit.handler->ExitTrigger(hero);
  EXPECT_FALSE(exit.portal->IsActive()) << "only side-to-side portals open again";
}

// Tests each half in turn. With the exit disabled the entry still raises the shared event, but no
// partner hears it; with the entry disabled the trigger has no listener and nothing starts.
TEST_F(PortalTest, ADisabledPortalNeitherSendsNorReceives) {
  PortalObject entry = Make("A", 5, PortalType::Entry, {0, 0, 0}, 0);
  PortalObject exit = Make("B", 5, PortalType::Exit, {0, 0, 20}, 0);
  exit.portal->SetEnabled(false);
  entry.handler->EnterTrigger(hero);
  RunFor(0.1f);
  ExpectNear(HeroAt(), {0, 0, 0}, "stays");
  exit.portal->SetEnabled(true);
  entry.portal->SetEnabled(false);
  entry.handler->EnterTrigger(hero);
  RunFor(0.1f);
  ExpectNear(HeroAt(), {0, 0, 0}, "stays");
}

}  // namespace
}  // namespace Game::Scripts::Level
