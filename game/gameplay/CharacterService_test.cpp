/*
 * Checks the death-to-respawn sequence at two scales. The fixture tests drive a hand-built
 * character and a registry whose window factory fails, so they cover timing, pausing, the spawn
 * position, destruction and cancellation without any window. They kill the character, run game
 * time in steps that end just before and just after the die time, and read the respawns that a
 * listener has noted. The last test starts the whole game and follows the same sequence with a
 * real die window and a checkpoint.
 */
#include "game/gameplay/CharacterService.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "audio/game/ISceneLoaderService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/UIAutomation.h"
#include "game/gameplay/Character.h"
#include "game/gameplay/CharacterStateMachine.h"
#include "game/gameplay/ICheckpointService.h"
#include "game/shell/IStaticDataService.h"
#include "game/shell/ShellTestWorld.h"

namespace Game::Scripts::Infrastructure {
namespace {

using Engine::Vector3;
using Level::Character;
using UI::DiePanel;

// The least static data the character's Construct is given here: a default stats config and no
// data provider.
class StatsOnly final : public IStaticDataService {
 public:
  // _configs is already made when this body runs, since its member initializer comes first.
  StatsOnly() { _configs->CharacterStatsConfig = std::make_shared<CharacterStatsConfig>(); }
  std::shared_ptr<ConfigsProvider> Configs() const override { return _configs; }
  std::shared_ptr<DataProvider> Data() const override { return nullptr; }
  Engine::Task<> LoadAll() override { co_return; }

 private:
  std::shared_ptr<ConfigsProvider> _configs = std::make_shared<ConfigsProvider>();
};

// A window factory whose die window cannot be made, as when its template is missing or broken.
class NoDieWindow final : public Factories::IUiFactory {
 public:
  // Counts the attempts, so a test can tell that a death did ask for the window.
  int asked = 0;
  Engine::Task<DiePanel*> CreateDiePanel(Engine::Transform*) override {
    ++asked;
    throw std::runtime_error("the die window's template is broken");
    // Not reached, but the co_return makes this a coroutine: the exception is then kept in the
    // task and comes out where it is awaited. Without it the function would throw at the call
    // itself.
    co_return nullptr;
  }
  Engine::Task<CharacterUi*> CreateCharacterUi(Engine::Transform*) override { co_return nullptr; }
  Engine::Task<UI::RateMePanel*> CreateRateMePanel(Engine::Transform*) override { co_return nullptr; }
  Engine::Task<UI::WinPanel*> CreateWinPanel(Engine::Transform*) override { co_return nullptr; }
  Engine::Task<UI::ChooseNamePanel*> CreateChooseNamePanel(Engine::Transform*) override { co_return nullptr; }
  Engine::Task<UI::SettingPanel*> CreateSettingPanel(Engine::Transform*) override { co_return nullptr; }
  Engine::Task<UI::CoffeeBreakPanel*> CreateCoffeeBreakPanel(Engine::Transform*) override { co_return nullptr; }
  Engine::Task<UI::Inventory::InventoryPanel*> CreateInventoryPanel(Engine::Transform*) override { co_return nullptr; }
  Engine::Task<UI::InventoryUi*> CreateInventoryUI(Engine::Transform*) override { co_return nullptr; }
  Engine::Task<UI::CheckpointButtonUI*> CreateCheckpointButtonUI(Engine::Transform*) override { co_return nullptr; }
};

// A started local character, as the tower's set-up leaves it, registered at its spawn; each
// respawn is noted with the game time and the place it came at.
struct RegistryFixture : ::testing::Test {
  struct Respawned {
    double at;
    Vector3 where;
  };

  // Members are built in this order and destroyed in reverse: the world has to exist before the
  // object below is created, and it outlives the registry.
  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  // Declared before the registry, which takes it in its initializer; the tests keep this pointer
  // to read the count.
  std::shared_ptr<NoDieWindow> windows = std::make_shared<NoDieWindow>();
  CharacterService registry{windows};
  Engine::GameObject* object = Engine::GameObject::Create("Character");
  Character* character = nullptr;
  CharacterService::CharacterStateMachine* health = nullptr;
  const Vector3 spawn{0, 5, 0};
  double diedAt = 0;
  std::vector<Respawned> respawns;

  // Wires the character by hand: modules first, then Construct and Initialize, then the
  // registration, which looks up the state machine on the object and so needs it added by then.
  RegistryFixture() {
    auto* body = object->AddComponent<Engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetIsKinematic(true);  // stays where it is put, so the respawn's place can be read later
    auto* gravity = object->AddComponent<Scripts::Character::CharacterGravity>();
    auto* checker = object->AddComponent<Scripts::Character::GroundChecker>();
    auto* movement = object->AddComponent<Scripts::Character::CharacterMovement>();
    health = object->AddComponent<CharacterService::CharacterStateMachine>();
    character = object->AddComponent<Character>();
    character->SetModules(checker, movement, gravity, body);
    character->SetStateModules(health, nullptr, nullptr);
    character->Construct(std::make_shared<StatsOnly>(), nullptr);
    character->Initialize();
    registry.Register(character, spawn, Engine::IdentityRotation());
    health->OnDeath().Add(Engine::Delegate<void()>([this] { diedAt = Engine::Time::GameTime(); }));
    // The position is read inside the event, so a respawn has to move the object before it raises
    // OnRespawn for the place to be right.
    health->OnRespawn().Add(Engine::Delegate<void()>([this] {
      respawns.push_back({Engine::Time::GameTime(), object->GetTransform()->Position()});
    }));
  }

  // Moves the character well away first, about 27 units from the spawn, so that a later match with
  // the spawn position can only come from the respawn. A failed ASSERT here leaves this helper
  // only, not the test that called it.
  void Kill() {
    object->GetTransform()->SetPosition({7, -20, 7});  // fell off the tower
    character->TakeDamage(CharacterService::CharacterStateMachine::kMaxHp);
    ASSERT_TRUE(health->IsDead());
  }
  void RunSeconds(float seconds) { world.runtime().RunFor(seconds); }
};

// The two runs enclose the 3 s die time: 2.95 s is still dead, 3.05 s is back.
TEST_F(RegistryFixture, ADeathRespawnsAtTheSpawnAfterExactlyTheDieTimeWithoutTheDieWindow) {
  Kill();
  RunSeconds(2.95f);
  EXPECT_TRUE(health->IsDead()) << "still in the die time";
  EXPECT_TRUE(respawns.empty());

  RunSeconds(0.1f);
  ASSERT_EQ(respawns.size(), 1u) << "a die window that cannot be made must not keep the character dead";
  EXPECT_FALSE(health->IsDead());
  EXPECT_TRUE(character->CanControl());
  EXPECT_EQ(health->CurrentHp(), CharacterService::CharacterStateMachine::kMaxHp);
  EXPECT_LT(Engine::Vector::Distance(respawns[0].where, spawn), 1e-4f);
  const double dieTime = CharacterService::kDieMilliseconds / 1000.0;
  // The lower bound allows only rounding error; the upper one adds a frame at 60 per second, so
  // the respawn has to fall between 3.0 and about 3.017 s.
  EXPECT_GE(respawns[0].at - diedAt, dieTime - 1e-6);
  EXPECT_LE(respawns[0].at - diedAt, dieTime + 1.0 / 60 + 1e-6) << "within the frame the die time ends in";
  // One death makes one attempt; the failure is not retried during the die time.
  EXPECT_EQ(windows->asked, 1);
  EXPECT_TRUE(log.Contains("the die window could not be made"));
}

TEST_F(RegistryFixture, APausedGameHoldsTheRespawn) {
  Kill();
  RunSeconds(1);
  Engine::Time::SetTimeScale(0);
  // Far longer than the die time, so a delay that counted unscaled time would have run out here.
  RunSeconds(10);
  EXPECT_TRUE(health->IsDead()) << "no respawn at time scale 0";
  EXPECT_TRUE(respawns.empty());
  Engine::Time::SetTimeScale(1);
  // Unpaused time is now 1 + 1.9 = 2.9 s, just short of 3; the next 0.2 s brings it to 3.1.
  RunSeconds(1.9f);
  EXPECT_TRUE(respawns.empty()) << "the paused time does not count";
  RunSeconds(0.2f);
  EXPECT_EQ(respawns.size(), 1u);
}

TEST_F(RegistryFixture, TheRespawnComesAtTheLastSpawnPositionAndRespawnOnPointKeepsIt) {
  registry.SetLastSpawnPos({3, 9, 3});  // a save point moved it
  Kill();
  RunSeconds(3.1f);
  ASSERT_EQ(respawns.size(), 1u);
  EXPECT_LT(Engine::Vector::Distance(respawns[0].where, Vector3(3, 9, 3)), 1e-4f);

  registry.RespawnOnPoint({1, 1, 1});
  // No frame is run in between: RespawnOnPoint acts within the call, without a die time.
  ASSERT_EQ(respawns.size(), 2u);
  EXPECT_LT(Engine::Vector::Distance(respawns[1].where, Vector3(1, 1, 1)), 1e-4f);
  EXPECT_EQ(registry.LastSpawnPos(), Vector3(3, 9, 3));

  // A second death shows that the handler stays subscribed after a respawn, and that the point
  // used in between did not become the spawn.
  Kill();
  RunSeconds(3.1f);
  ASSERT_EQ(respawns.size(), 3u);
  EXPECT_LT(Engine::Vector::Distance(respawns[2].where, Vector3(3, 9, 3)), 1e-4f) << "back to the old spawn";
}

TEST_F(RegistryFixture, ACharacterGoneDuringTheDieTimeIsNotTouchedAndTheWaitStartsAgain) {
  Kill();
  RunSeconds(1);
  Engine::Object::Destroy(object);
  // With the second before it this makes 4 s, so the pending respawn has come due and found its
  // state machine gone.
  RunSeconds(3);
  EXPECT_TRUE(respawns.empty());
  EXPECT_EQ(registry.Character(), nullptr);

  // The destroyed character reads as null, so this wait has to start polling instead of returning
  // at once.
  auto waiting = registry.WaitForCharacter({});
  RunSeconds(0.5f);
  EXPECT_FALSE(waiting.IsCompleted()) << "no character is registered";
  Engine::GameObject* next = Engine::GameObject::Create("Next");
  auto* nextCharacter = next->AddComponent<Character>();
  // This character has no state machine, so Register takes its warning branch, yet the wait must
  // still be answered; the log is checked for that warning below.
  registry.Register(nextCharacter, spawn, Engine::IdentityRotation());
  RunSeconds(0.1f);
  ASSERT_TRUE(waiting.IsCompletedSuccessfully());
  EXPECT_EQ(waiting.Result(), nextCharacter);
  EXPECT_TRUE(log.Contains("has no CharacterStateMachine"));
}

TEST_F(RegistryFixture, ACancelledWaitReportsTheCancellation) {
  // With the fixture's character still registered the wait would complete before it could be
  // cancelled.
  Engine::Object::Destroy(object);
  RunSeconds(0.1f);
  Engine::CancellationTokenSource cancel;
  auto waiting = registry.WaitForCharacter(cancel.Token());
  RunSeconds(0.1f);
  cancel.Cancel();
  RunSeconds(0.1f);
  ASSERT_TRUE(waiting.IsCompleted());
  // Result rethrows what ended the task, so the cancellation reaches whoever reads it.
  EXPECT_THROW(waiting.Result(), Engine::OperationCanceledException);
}

// The whole game in the tower: the character the set-up made is registered; after a save
// point's checkpoint it falls to death, the die window counts down over the level, and the
// character is back at the checkpoint with the window gone.
TEST(CharacterService, TheTowerCharacterDiesIntoTheDieWindowAndComesBackAtItsCheckpoint) {
  Game::Testing::ShellTestWorld game;
  game.Start();
  ASSERT_TRUE(game.RunUntilScene("MainMenu"));
  game.Resolve<ISceneLoaderService>()->SwitchToScene(ORBEX::Scenes::GameSceneRozudKrelo);
  ASSERT_TRUE(game.RunUntilScene("GameSceneRozudKrelo"));
  game.RunSeconds(1);
  auto registry = game.Resolve<CharacterService>();
  Character* character = registry->Character();
  ASSERT_NE(character, nullptr) << "the factory registers the character it makes";
  ASSERT_EQ(character->GetGameObject(), Engine::GameObject::Find("Character(Clone)"));

  const Vector3 checkpoint{0, 2.1f, 1.2f};
  // Stands in for touching a save point; the respawn place checked at the end shows that the
  // checkpoint became the registry's spawn position.
  game.Resolve<ICheckpointService>()->ChangeCheckpoint(1, checkpoint, true);
  double respawnedAt = 0;
  character->StateMachine()->OnRespawn().Add(
      Engine::Delegate<void()>([&respawnedAt] { respawnedAt = Engine::Time::GameTime(); }));
  // Taken right before the damage with no frame between, so it equals the game time of the death.
  const double diedAt = Engine::Time::GameTime();
  character->TakeDamage(100);
  game.RunSeconds(0.5f);
  Engine::GameObject* window = Engine::GameObject::Find("[UI]/DiePanel(Clone)");
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->ActiveInHierarchy());
  // About 2.5 s are left here and the text reads 3; a second later 1.5 s are left and it reads 2,
  // as a count rounded up does.
  EXPECT_TRUE(Engine::UI::UIAutomation::TextContains("[UI]/DiePanel(Clone)/Frame/Content", "Respawn in: 3"));
  game.RunSeconds(1);
  EXPECT_TRUE(Engine::UI::UIAutomation::TextContains("[UI]/DiePanel(Clone)/Frame/Content", "Respawn in: 2"));
  EXPECT_TRUE(character->StateMachine()->IsDead());

  // Brings the total since the death to 0.5 + 1 + 1.6 = 3.1 s, just past the die time.
  game.RunSeconds(1.6f);
  EXPECT_FALSE(character->StateMachine()->IsDead());
  // The frames that made the window count towards the die time.
  EXPECT_GE(respawnedAt - diedAt, 3.0 - 1e-6);
  EXPECT_LE(respawnedAt - diedAt, 3.0 + 1.0 / 60 + 1e-6);
  // Looser than in the fixture tests, because the position is read up to 0.1 s after the respawn
  // and not at it.
  EXPECT_LT(Engine::Vector::Distance(character->GetTransform()->Position(), checkpoint), 0.3f);
  // Leaves the window time to go before it is checked.
  game.RunSeconds(1);
  EXPECT_FALSE(window->ActiveInHierarchy()) << "the respawn hides the die window";
}

}  // namespace
}  // namespace Game::Scripts::Infrastructure
