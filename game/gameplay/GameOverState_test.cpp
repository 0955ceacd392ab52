#include "game/gameplay/GameOverState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/sdk/AdMediation.h"
#include "engine/testing/TestWorld.h"
#include "framework/core/AnalyticsManager.h"
#include "game/gameplay/LevelEvents.h"
#include "game/gameplay/LevelFlowRig.h"

namespace Game::Scripts::Level {
namespace {

using Engine::Sdk::AdMediation;
using Engine::Sdk::AdShowOutcome;
using Engine::Sdk::AdShowResult;
using Engine::Sdk::AdType;
using GravityType = CheckpointSystem::Checkpoint::GravityType;
using Testing::LevelFlowRig;
using Strings = std::vector<std::string>;

class GameOver : public ::testing::Test {
 protected:
  GameOver() {
    ORBEX::AnalyticsManager::OnLogEvent() += [this](const std::string& name, const ORBEX::AnalyticsManager::Fields&) {
      if (name != "LogScreen") analytics.push_back(name);
    };
  }
  void Die(LevelFlowRig& level) {
    level.character->StateMachine()->SetDamage(Scripts::Character::CharacterStateMachine::kMaxHp);
  }

  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  Strings analytics;
};

}  // namespace

// The game-over window comes one second of real time after the death, also while the game
// stands still; until then the character is hidden and the camera held.
TEST_F(GameOver, TheWindowOpensASecondOfRealTimeAfterTheDeath) {
  LevelFlowRig level({{0, {0, 0, 0}, 0}, {1, {0, 2, 0}, 0}});
  Engine::Time::SetTimeScale(0);
  level.gameOverState->Enter();
  EXPECT_FALSE(level.character->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(level.camera->IsCanControl());
  world.runtime().RunFor(0.95f);
  EXPECT_EQ(level.Shown(), Strings{"Gameplay"});
  world.runtime().RunFor(0.1f);
  EXPECT_EQ(level.Shown(), Strings{"GameOver"});
  EXPECT_EQ(level.opened, Strings{"GameOver"});
}

// Resume puts the character back at the current checkpoint, under that checkpoint's gravity,
// facing its way, at full health, and reopens the gameplay window.
TEST_F(GameOver, ResumeRespawnsAtTheCheckpointWithItsGravityAndRotation) {
  LevelFlowRig level({{0, {0, 0, 0}, 0}, {1, {3, 2, 1}, 90, GravityType::Left}, {2, {6, 4, 0}, 0}});
  level.checkpoints->Initialize(std::make_shared<CheckpointSystem::CheckpointData>(1));
  int resets = 0;
  LevelEvents::OnCharacterChangeResetCheckpoint().Add([&resets] { ++resets; });
  Die(level);
  level.gameOverState->Enter();
  world.runtime().RunFor(1.1f);
  world.runtime().RunFrames(1);  // the window's start binds its buttons
  level.resumeButton->OnClick().Invoke();

  Character& character = *level.character;
  EXPECT_TRUE(character.GetGameObject()->ActiveSelf());
  EXPECT_NEAR(glm::distance(character.GetTransform()->Position(), Engine::Vector3(3, 2, 1)), 0, 1e-4);
  const Engine::Vector3 forward = character.GetTransform()->Rotation() * Engine::Vector3(0, 0, 1);
  EXPECT_NEAR(forward.x, 1, 1e-4) << "faces the checkpoint's way";
  EXPECT_EQ(character.CharacterGravity()->CurrentGravityType(), GravityType::Left);
  EXPECT_FALSE(character.StateMachine()->IsDead());
  EXPECT_EQ(level.camera->resets, 1);
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(level.Shown(), Strings{"Gameplay"});
  EXPECT_EQ(analytics, Strings{"CharacterDeath"});
}

// A skip after the rewarded ad goes on from the next checkpoint there is: across a gap in the
// numbers, and never past the last, which used to send the player back to the start.
TEST_F(GameOver, ASkipStepsToTheNextCheckpointThereIsAndStaysAtTheLast) {
  struct Case {
    int record;
    int after;
    float height;
  };
  // Checkpoints 0, 1, 2, 5 and 6 (3 and 4 were taken out of the level).
  // clang-format off
  const Case cases[] = {
      {-1, 0, 0},
      {1,  2, 2},
      {2,  5, 5},
      {5,  6, 6},
      {6,  6, 6},
  };
  // clang-format on
  LevelFlowRig::ConfigureAds();
  LevelFlowRig level({{0, {0, 0, 0}, 0}, {1, {0, 1, 0}, 0}, {2, {0, 2, 0}, 0}, {5, {0, 5, 0}, 0}, {6, {0, 6, 0}, 0}});
  ORBEX::AdsManager::CreateManager();
  world.runtime().RunFor(2.0f);
  float respawnedAt = -1;  // the character falls on afterwards
  level.character->StateMachine()->OnRespawn().Add(
      [&] { respawnedAt = level.character->GetTransform()->Position().y; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    level.checkpoints->Initialize(std::make_shared<CheckpointSystem::CheckpointData>(c.record));
    level.gameOverState->Enter();
    AdMediation::ScriptShow(AdType::Rewarded, AdShowOutcome{AdShowResult::Watched, 0.5f});
    level.gameOverState->SkipLevel();
    world.runtime().RunFor(2.5f);  // the ad, and the next one loaded
    EXPECT_EQ(level.checkpoints->CurrentCheckpointIndex(), c.after);
    EXPECT_NEAR(respawnedAt, c.height, 1e-4);
    EXPECT_EQ(level.Shown(), Strings{"Gameplay"});
  }
}

}  // namespace Game::Scripts::Level
