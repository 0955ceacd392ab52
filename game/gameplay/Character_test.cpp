#include "game/gameplay/Character.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "game/shell/IStaticDataService.h"

namespace Game::Scripts::Level {
namespace {

using Engine::GameObject;

class StatsOnly final : public Infrastructure::IStaticDataService {
 public:
  StatsOnly() {
    _configs->CharacterStatsConfig = std::make_shared<Infrastructure::CharacterStatsConfig>();
    _configs->CharacterStatsConfig->MovementStat.JumpForce = 3.0f;
  }
  std::shared_ptr<Infrastructure::ConfigsProvider> Configs() const override { return _configs; }
  std::shared_ptr<Infrastructure::DataProvider> Data() const override { return nullptr; }
  Engine::Task<> LoadAll() override { co_return; }

 private:
  std::shared_ptr<Infrastructure::ConfigsProvider> _configs = std::make_shared<Infrastructure::ConfigsProvider>();
};

// A character object with its modules, as the template makes it; the sounder has no clips,
// so a copy that reached it would still be silent: the health tells.
struct CharacterRig {
  CharacterRig() {
    auto* body = object->AddComponent<Engine::Rigidbody>();
    body->SetUseGravity(false);
    auto* gravity = object->AddComponent<Scripts::Character::CharacterGravity>();
    auto* checker = object->AddComponent<Scripts::Character::GroundChecker>();
    auto* movement = object->AddComponent<Scripts::Character::CharacterMovement>();
    health = object->AddComponent<Scripts::Character::CharacterStateMachine>();
    auto* animator = object->AddComponent<Scripts::Character::CharacterAnimator>();
    auto* sounder = object->AddComponent<Scripts::Character::CharacterSounder>();
    character = object->AddComponent<Character>();
    character->SetModules(checker, movement, gravity, body);
    character->SetStateModules(health, animator, sounder);
  }
  GameObject* object = GameObject::Create("Character");
  Character* character = nullptr;
  Scripts::Character::CharacterStateMachine* health = nullptr;
};

TEST(Character, OnlyTheInitialisedLocalCharacterTakesDamage) {
  Engine::Testing::TestWorld world;
  CharacterRig copy;  // another player's copy: never injected or initialised
  copy.character->TakeDamage(20);
  EXPECT_EQ(copy.health->CurrentHp(), 100);

  CharacterRig local;
  local.character->Construct(std::make_shared<StatsOnly>(), nullptr);
  local.character->Initialize();
  ASSERT_TRUE(local.character->IsInitialized());
  EXPECT_FLOAT_EQ(local.character->CharacterMovement()->JumpForce, 3.0f) << "the stats reach the movement";
  local.character->TakeDamage(20);
  EXPECT_EQ(local.health->CurrentHp(), 80);
}

}  // namespace
}  // namespace Game::Scripts::Level
