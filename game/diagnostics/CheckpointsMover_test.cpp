/*
 * Runs the mover in a small built world and checks where the character, its gravity, the camera
 * and a bot recording end up after a press. Each test calls Build first, which makes the world and
 * fills the fixture's raw pointers with objects of that world. The tests cover a missing piece,
 * the reached checkpoint, the fallback to the first one, an installed lookup and a discarded
 * recording.
 */
#include "game/diagnostics/CheckpointsMover.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/rig/FreeLookCamera.h"
#include "engine/testing/TestWorld.h"
#include "game/gameplay/Checkpoint.h"
#include "game/gameplay/CheckpointsSystem.h"
#include "game/gameplay/FollowOrbitCamera.h"
#include "game/gameplay/LevelContext.h"
#include "game/gameplay/TestCharacter.h"
#include "game/multiplayer/BotInstructionsRecorder.h"
#include "game/multiplayer/BotReplaySaveLoad.h"

namespace Game::Scripts::DebugSystems {
namespace {

using Engine::GameObject;
using Engine::Vector3;
using GravityType = Character::CharacterGravity::GravityType;

// A test level: its context with the checkpoint system and two checkpoints (the second with
// gravity up), the character and the orbit camera on its rig; each piece can be left out.
struct Pieces {
  // Build({}) makes the full level. In braces the order is level, character, camera, so {true,
  // false, true} leaves out the character.
  bool level = true, character = true, camera = true;
};

class CheckpointsMoverTest : public ::testing::Test {
 protected:
  // Can run several times in one test. The old log capture goes before the old world and the new
  // one is made after the new world, so a capture does not outlive the world it was made in.
  void Build(Pieces pieces) {
    log.reset();
    world.reset();
    world = std::make_unique<Engine::Testing::TestWorld>();
    log = std::make_unique<Engine::Testing::LogCapture>();
    // Cleared because these pointed into the old world, and a piece left out this time must read
    // as null.
    system = nullptr, character = nullptr, camera = nullptr;
    if (pieces.level) {
      GameObject* level = GameObject::Create("Level");
      system = level->AddComponent<CheckpointSystem::CheckpointsSystem>();
      // The default lookup reaches the checkpoints through the level context, so the system has to
      // be set on it.
      level->AddComponent<Level::LevelContext>()->SetCheckpointSystem(system);
      system->SetCheckpoints(
          {AddCheckpoint(1, {0, 5, 10}, GravityType::Down), AddCheckpoint(2, {0, 12, 30}, GravityType::Up)});
    }
    if (pieces.character) {
      character = Level::Testing::AddTestCharacter(GameObject::Create("Hero"), false);
      character->GetTransform()->SetPosition(kStart);
    }
    if (pieces.camera) {
      GameObject* rig = GameObject::Create("Rig");
      auto* freeLook = GameObject::Create("FreeLook")->AddComponent<Engine::FreeLookCamera>();
      camera = rig->AddComponent<Cameras::FollowOrbitCamera>();
      camera->SetUpRig(freeLook, nullptr, nullptr);
      // Without a character the camera still exists, but has nothing to follow.
      if (character) camera->Initialize(character->GetTransform(), character->CharacterGravity());
    }
    // Made last, so the other pieces already exist when it looks for them; the two frames let the
    // components start.
    mover = GameObject::Create("Mover")->AddComponent<CheckpointsMover>();
    world->runtime().RunFrames(2);
  }
  static CheckpointSystem::Checkpoint* AddCheckpoint(int id, Vector3 at, GravityType gravity) {
    GameObject* point = GameObject::Create("Checkpoint" + std::to_string(id));
    point->GetTransform()->SetPosition(at);
    auto* checkpoint = point->AddComponent<CheckpointSystem::Checkpoint>();
    checkpoint->SetUp(id, nullptr, nullptr, nullptr, gravity);
    return checkpoint;
  }
  // Needs a character, so a test that may have left it out checks the pointer first.
  Vector3 Where() const { return character->GetTransform()->Position(); }

  // Far from both checkpoints, (0, 5, 10) and (0, 12, 30), so a move cannot be mistaken for
  // standing still.
  static constexpr Vector3 kStart{50, 1, 50};
  // Declared before `log` and therefore destroyed after it, the same order as in Build.
  std::unique_ptr<Engine::Testing::TestWorld> world;
  std::unique_ptr<Engine::Testing::LogCapture> log;
  CheckpointSystem::CheckpointsSystem* system = nullptr;
  Level::Character* character = nullptr;
  Cameras::FollowOrbitCamera* camera = nullptr;
  CheckpointsMover* mover = nullptr;
};

TEST_F(CheckpointsMoverTest, APressWithAPieceMissingWarnsAndMovesNothing) {
  // clang-format off
  const struct Row { Pieces pieces; const char* missing; } rows[] = {
      {{false, true, true}, "level checkpoint system"},
      {{true, false, true}, "character"},
      {{true, true, false}, "orbit camera"},
  };
  // clang-format on
  for (const Row& row : rows) {
    // Each row gets a fresh log capture, so a warning from an earlier row cannot satisfy this one.
    Build(row.pieces);
    mover->Next();
    mover->Prev();
    EXPECT_TRUE(log->Contains(std::string("no ") + row.missing)) << row.missing;
    EXPECT_EQ(log->Count(Engine::LogType::Exception), 0) << row.missing;
    if (character) {
      EXPECT_EQ(Where(), kStart) << row.missing;
    }
  }
}

TEST_F(CheckpointsMoverTest, BothButtonsPutTheCharacterAtTheReachedCheckpointWithItsGravityAndReAimTheCamera) {
  Build({});
  // Marks the checkpoint made with id 2 as reached; it is the one at (0, 12, 30) with gravity up.
  system->Data()->ID = 2;
  mover->Next();
  EXPECT_EQ(Where(), Vector3(0, 12, 30));
  EXPECT_EQ(character->CharacterGravity()->CurrentGravityType(), GravityType::Up);
  EXPECT_FALSE(camera->IsCanControl()) << "the camera is re-aiming behind the character";
  // Moved away again, so Prev has to do the move itself.
  character->GetTransform()->SetPosition(kStart);
  mover->Prev();
  EXPECT_EQ(Where(), Vector3(0, 12, 30)) << "Prev goes to the same checkpoint as Next";
  mover->Next();
  EXPECT_EQ(Where(), Vector3(0, 12, 30));
}

TEST_F(CheckpointsMoverTest, WithNoCheckpointReachedTheFirstOneIsUsedAndBecomesTheReachedOne) {
  Build({});
  // Neither checkpoint has the id 7, so the system has to fall back to the first one.
  system->Data()->ID = 7;
  // Left differs from the first checkpoint's Down, so the gravity check passes only if the press
  // changed it.
  character->CharacterGravity()->ForceSetGravityType(GravityType::Left);
  mover->Next();
  EXPECT_EQ(Where(), Vector3(0, 5, 10));
  EXPECT_EQ(character->CharacterGravity()->CurrentGravityType(), GravityType::Down);
  EXPECT_EQ(system->CurrentCheckpointIndex(), 1);
}

TEST_F(CheckpointsMoverTest, AnInstalledLevelLookupGivesTheCheckpointAndItsGravity) {
  // Built without a level, where the default lookup would only lead to a warning; a move therefore
  // shows that the installed one was used.
  Build({false, true, true});
  // Installed after Build, because a new runtime resets the lookup.
  CheckpointsMover::SetLookup([] {
    return CheckpointsMover::LevelCheckpoints{true, CheckpointsMover::Checkpoint{{3, 4, 5},
                                                                                 Engine::IdentityRotation(),
                                                                                 GravityType::Left}};
  });
  mover->Next();
  EXPECT_EQ(Where(), Vector3(3, 4, 5));
  EXPECT_EQ(character->CharacterGravity()->CurrentGravityType(), GravityType::Left);
}

TEST_F(CheckpointsMoverTest, InRecordingModeAPressDiscardsTheRunningRecording) {
  // A global switch, set before the level is built; the last line turns it off for the tests that
  // follow.
  BotSystem::BotInstructionsRecorder::SetGlobalRecording(true);
  Build({});
  auto* recorder = GameObject::Create("Recorder")->AddComponent<BotSystem::BotInstructionsRecorder>();
  recorder->SetCharacter(character);
  world->runtime().RunFrames(1);
  recorder->StartRecord(1);
  world->runtime().RunFrames(30);
  ASSERT_TRUE(recorder->IsRecording());
  // Read before the press and compared after it: an unchanged index stands for no replay saved.
  const int files = BotSystem::BotReplaySaveLoad::CurrentBotReplayIndex();
  mover->Next();
  EXPECT_FALSE(recorder->IsRecording());
  EXPECT_EQ(BotSystem::BotReplaySaveLoad::CurrentBotReplayIndex(), files);
  BotSystem::BotInstructionsRecorder::SetGlobalRecording(false);
}

}  // namespace
}  // namespace Game::Scripts::DebugSystems
