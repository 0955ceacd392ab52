#include "game/gameplay/LevelInitializer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "game/gameplay/KillBlock.h"
#include "game/gameplay/LevelEvents.h"
#include "game/gameplay/LevelFlowRig.h"
#include "game/gameplay/MainStarter.h"
#include "game/gameplay/MapPreviewPlayer.h"
#include "game/multiplayer/BotInstructionsRecorder.h"

namespace Game::Scripts::Level {
namespace {

using Testing::LevelFlowRig;
using Health = Scripts::Character::CharacterStateMachine;

class Initializer : public ::testing::Test {
 protected:
  // The initializer over the rig's level, made switched off so its references are in place
  // when it first wakes.
  LevelInitializer* Make(MapPreviewPlayer* preview = nullptr, Starter::MainStarter* starter = nullptr) {
    Engine::GameObject* object = Engine::GameObject::Create("LevelFlow");
    object->SetActive(false);
    auto* initializer = object->AddComponent<LevelInitializer>();
    initializer->SetUp(level.context, level.gameOverState, level.character, preview, starter);
    object->SetActive(true);
    return initializer;
  }
  void Die() { level.character->StateMachine()->SetDamage(Health::kMaxHp); }
  void Revive() { level.character->StateMachine()->Respawn({0, 0, 0}, Engine::IdentityRotation()); }

  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  LevelFlowRig level{{{0, {0, 0, 0}, 0}, {1, {0, 1, 0}, 0}}};
};

}  // namespace

// The health's death reaches the character's own event once per life.
TEST_F(Initializer, TheCharacterRaisesItsHealthsDeathOncePerLife) {
  int deaths = 0;
  level.character->OnDeath().Add([&deaths] { ++deaths; });
  Die();
  Die();
  EXPECT_EQ(deaths, 1);
  Revive();
  Die();
  EXPECT_EQ(deaths, 2);
}

// The death enters the game over and tells the level's hazards, but only while the level's
// initializer is enabled: it used to keep hearing the death after it was switched off.
TEST_F(Initializer, ADeathEntersTheGameOverOnlyWhileTheInitializerIsEnabled) {
  LevelInitializer* initializer = Make();
  int told = 0;
  LevelEvents::OnCharacterDeath().Add([&told] { ++told; });
  initializer->SetEnabled(false);
  Die();
  EXPECT_FALSE(level.gameOverState->IsEntered());
  EXPECT_EQ(told, 0);
  Revive();
  initializer->SetEnabled(true);
  initializer->SetEnabled(false);
  initializer->SetEnabled(true);
  Die();
  EXPECT_TRUE(level.gameOverState->IsEntered());
  EXPECT_EQ(told, 1) << "one subscription however often it was switched on";
}

// Once playing, a kill block that asks for a respawn enters the game over; one that does not
// leaves it.
TEST_F(Initializer, AKillBlockAskingForARespawnEntersTheGameOver) {
  Make();
  world.runtime().RunFrames(1);
  KillBlock::OnKill().Invoke(false);
  EXPECT_FALSE(level.gameOverState->IsEntered());
  KillBlock::OnKill().Invoke(true);
  EXPECT_TRUE(level.gameOverState->IsEntered());
}

// Without a preview, or when the run continues from a checkpoint, the play starts at once and
// the starter rides on the character; a fresh run with a preview waits for the flight's end.
TEST_F(Initializer, ThePlayStartsAtOnceWithoutAPreviewOrFromACheckpoint) {
  struct Case {
    bool preview;
    int initCheckpoint;
    bool playingAtOnce;
  };
  // clang-format off
  const Case cases[] = {
      {false, -1, true},
      {true,   0, true},
      {true,  -1, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.preview) + " " + std::to_string(c.initCheckpoint));
    Engine::GameObject* previewObject = Engine::GameObject::Create("MapPreview");
    previewObject->SetActive(false);
    auto* preview = previewObject->AddComponent<MapPreviewPlayer>();
    Engine::GameObject* startersObject = Engine::GameObject::Create("Starters");
    startersObject->SetActive(false);
    auto* starter = startersObject->AddComponent<Starter::MainStarter>();
    starter->SetStarterPoint(Engine::GameObject::Create("StarterPoint")->AddComponent<::StarterPoint>());
    startersObject->SetActive(true);
    LevelInitializer* initializer = Make(c.preview ? preview : nullptr, starter);
    initializer->SetInitCheckPointIndex(c.initCheckpoint);
    initializer->SetMapPreviewState(std::make_unique<MapPreviewState>(preview, nullptr, nullptr, starter));
    world.runtime().RunFrames(1);
    EXPECT_EQ(initializer->IsPlaying(), c.playingAtOnce);
    if (!c.playingAtOnce) {
      preview->CompletePlay();
      EXPECT_TRUE(initializer->IsPlaying());
    }
    EXPECT_EQ(starter->GetStarterPoint()->GetTransform()->Parent(), level.character->GetTransform());
    Engine::GameObject::Destroy(initializer->GetGameObject());
    world.runtime().RunFrames(1);
  }
}

// A recording of the player's run stops at the death, also when the level handed the
// character to the recorder after the recorder had started.
TEST_F(Initializer, TheDeathStopsTheReplayRecording) {
  BotSystem::BotInstructionsRecorder::SetGlobalRecording(true);
  auto* recorder = Engine::GameObject::Create("Recorder")->AddComponent<BotSystem::BotInstructionsRecorder>();
  world.runtime().RunFrames(1);
  recorder->SetCharacter(level.character);
  recorder->StartRecord(0);
  ASSERT_TRUE(recorder->IsRecording());
  Die();
  EXPECT_FALSE(recorder->IsRecording());
  BotSystem::BotInstructionsRecorder::SetGlobalRecording(false);
}

}  // namespace Game::Scripts::Level
