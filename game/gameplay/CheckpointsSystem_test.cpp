#include "game/gameplay/CheckpointsSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/net/NetTestSupport.h"
#include "engine/net/NetworkView.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/TestWorld.h"
#include "framework/core/AnalyticsManager.h"
#include "game/gameplay/BateItemPlaces.h"
#include "game/gameplay/Character.h"
#include "game/gameplay/Checkpoint.h"
#include "game/gameplay/Finish.h"
#include "game/gameplay/LevelContext.h"
#include "game/gameplay/TestCharacter.h"
#include "game/gameplay/Trigger.h"
#include "game/multiplayer/BotInstructionsRecorder.h"
#include "game/multiplayer/BotReplaySaveLoad.h"

namespace Game::Scripts::CheckpointSystem {
namespace {

using Components::Triggers::Trigger;

// A level's checkpoints 0..count-1 (each with display places), its context and, optionally,
// the replay recorder in recording mode; what reaches analytics and OnCheckpointsChanged is
// counted.
class CheckpointLevel {
 public:
  explicit CheckpointLevel(int count, bool recording = false) {
    ORBEX::AnalyticsManager::OnLogEvent() += [this](const std::string& name, const ORBEX::AnalyticsManager::Fields& f) {
      if (name != "LogScreen") sent.push_back(name + " " + ORBEX::AnalyticsManager::ConvertFieldsToString(f));
    };
    Engine::GameObject* level = Engine::GameObject::Create("Level");
    system = level->AddComponent<CheckpointsSystem>();
    level->AddComponent<Level::LevelContext>()->SetCheckpointSystem(system);
    std::vector<Checkpoint*> made;
    for (int id = count - 1; id >= 0; --id) {  // made out of order: the system sorts them
      Engine::GameObject* object = Engine::GameObject::Create("Checkpoint" + std::to_string(id));
      auto* places = Engine::GameObject::Create("Places")->AddComponent<Level::BateItemPlaces>();
      auto* checkpoint = object->AddComponent<Checkpoint>();
      checkpoint->SetUp(id, object->AddComponent<Trigger>(), object->GetTransform(), places);
      made.push_back(checkpoint);
    }
    system->SetCheckpoints(made);
    system->OnCheckpointsChanged().Add([this] { ++changes; });
    if (recording) {
      BotSystem::BotInstructionsRecorder::SetGlobalRecording(true);
      auto* recorderObject = Engine::GameObject::Create("Recorder");
      recorder = recorderObject->AddComponent<BotSystem::BotInstructionsRecorder>();
    }
  }
  ~CheckpointLevel() { BotSystem::BotInstructionsRecorder::SetGlobalRecording(false); }

  Checkpoint* At(int id) const { return system->Checkpoints()[static_cast<std::size_t>(id)].Get(); }
  // What the checkpoint's trigger does when the character enters it.
  void Enter(int id, Level::Character* who) {
    Checkpoint* checkpoint = At(id);
    checkpoint->Activate(*checkpoint->GetComponent<Trigger>(), who);
  }

  CheckpointsSystem* system = nullptr;
  BotSystem::BotInstructionsRecorder* recorder = nullptr;
  std::vector<std::string> sent;
  int changes = 0;
};

Level::Character* LocalPlayer() {
  Engine::GameObject* object = Engine::GameObject::Create("Player");
  object->AddComponent<Engine::BoxCollider>();
  return Level::Testing::AddTestCharacter(object, true);
}

class Checkpoints : public ::testing::Test {
 protected:
  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
};

}  // namespace

// The first checkpoint is the start; the list is in ID order whatever order it was given in;
// only IDs above 9 set up their display places.
TEST_F(Checkpoints, AreNumberedFromTheStartAndShowBaitPlacesFromTen) {
  CheckpointLevel level(11);
  EXPECT_EQ(level.system->TotalCheckpoints(), 10);
  for (int id = 0; id < 11; ++id) {
    EXPECT_EQ(level.At(id)->ID(), id);
    EXPECT_EQ(level.At(id)->BateItemPlaces()->IsActive(), id >= 10) << id;
  }
}

// The record rises to the highest checkpoint entered and never falls; each checkpoint reaches
// analytics once; every entry tells the progress listeners.
TEST_F(Checkpoints, TheRecordKeepsTheHighestAndAnalyticsHearEachCheckpointOnce) {
  CheckpointLevel level(11);
  Level::Character* player = LocalPlayer();
  struct Step {
    int entered;
    int record;  // after the entry
  };
  // clang-format off
  const Step steps[] = {
      {1, 1},
      {4, 4},
      {6, 6},
      {3, 6},
      {6, 6},
      {7, 7},
  };
  // clang-format on
  for (const Step& step : steps) {
    level.Enter(step.entered, player);
    EXPECT_EQ(level.system->CurrentCheckpointIndex(), step.record) << "after entering " << step.entered;
    EXPECT_TRUE(level.At(step.entered)->IsActivated());
  }
  EXPECT_EQ(level.changes, 6);
  // clang-format off
  EXPECT_EQ(level.sent, (std::vector<std::string>{
      "ActivateCheckPoint scene_name:None;checkpoint_id:1",
      "ActivateCheckPoint scene_name:None;checkpoint_id:4",
      "ActivateCheckPoint scene_name:None;checkpoint_id:6",
      "ActivateCheckPoint scene_name:None;checkpoint_id:3",
      "ActivateCheckPoint scene_name:None;checkpoint_id:7",
  }));
  // clang-format on
  level.system->SetNextCheckpointAsVisited();
  EXPECT_EQ(level.system->CurrentCheckpointIndex(), 8) << "a skip moves the record one on";
}

// Each entered checkpoint ends the running recording, saved when it came from another
// checkpoint, and starts the next from there, also when the player went back below the
// record; coming back into the checkpoint the recording started from only starts it again.
TEST_F(Checkpoints, EachEntryRestartsTheRecordingFromThatCheckpoint) {
  CheckpointLevel level(8, true);
  Level::Character* player = LocalPlayer();
  level.recorder->SetCharacter(player);
  world.runtime().RunFrames(1);
  const int firstFile = BotSystem::BotReplaySaveLoad::CurrentBotReplayIndex();
  level.Enter(4, player);
  EXPECT_EQ(level.recorder->RecordCheckpointIndex(), 4);
  for (int i = 0; i < 30; ++i) {
    player->GetTransform()->SetPosition({0, 0, 0.1f * static_cast<float>(i)});
    world.runtime().RunFrames(1);
  }
  level.Enter(6, player);
  EXPECT_EQ(BotSystem::BotReplaySaveLoad::CurrentBotReplayIndex(), firstFile + 1) << "the run from 4 was saved";
  auto walk = [&] {
    for (int i = 0; i < 30; ++i) {
      player->GetTransform()->SetPosition({1, 0, 0.1f * static_cast<float>(i)});
      world.runtime().RunFrames(1);
    }
  };
  walk();
  level.Enter(6, player);
  EXPECT_EQ(BotSystem::BotReplaySaveLoad::CurrentBotReplayIndex(), firstFile + 1) << "back where it started: dropped";
  walk();
  level.Enter(3, player);
  EXPECT_EQ(BotSystem::BotReplaySaveLoad::CurrentBotReplayIndex(), firstFile + 2) << "the way down from 6 was saved";
  EXPECT_EQ(level.system->CurrentCheckpointIndex(), 6);
  EXPECT_EQ(level.recorder->RecordCheckpointIndex(), 3);
  EXPECT_TRUE(level.recorder->IsRecording());
}

// Initialize marks every checkpoint up to the record reached with its coin taken; a record
// that names no checkpoint is put on the first one when it is asked for.
TEST_F(Checkpoints, InitializeMarksTheReachedOnesAndAnUnknownRecordFallsBackToTheStart) {
  CheckpointLevel level(8);
  auto record = std::make_shared<CheckpointData>(4);
  level.system->Initialize(record);
  for (int id = 0; id < 8; ++id) {
    EXPECT_EQ(level.At(id)->IsActivated(), id <= 4) << id;
    EXPECT_EQ(level.At(id)->CoinIsPicked(), id <= 4) << id;
  }
  EXPECT_EQ(level.system->GetCurrentCheckpointIndex(), 4);
  EXPECT_EQ(level.system->GetCurrentCheckpointOrNull(), level.At(4));
  level.Enter(6, LocalPlayer());
  EXPECT_EQ(record->ID, 6) << "the owner's record rises with the level's";

  // clang-format off
  struct Row { int record; int index; int fallback; };
  const Row rows[] = {
      {-1, 0, 0},
      {42, 0, 0},
  };
  // clang-format on
  for (const Row& row : rows) {
    level.system->Initialize(std::make_shared<CheckpointData>(row.record));
    EXPECT_EQ(level.system->GetCurrentCheckpointIndex(), row.index) << row.record;
    EXPECT_EQ(level.system->GetCurrentCheckpointOrNull(), level.At(row.fallback)) << row.record;
    EXPECT_EQ(level.system->CurrentCheckpointIndex(), row.fallback) << "the record moves to the start";
  }
}

// A level with no record handed to it plays as a new run: nothing reached.
TEST_F(Checkpoints, WithoutARecordNothingIsReached) {
  CheckpointLevel level(3);
  EXPECT_EQ(level.system->CurrentCheckpointIndex(), -1);
  EXPECT_FALSE(level.At(0)->IsActivated());
}

// The finish ends the run once: the character's second collider (or a step back and in again)
// neither raises the event nor reports the map a second time.
TEST_F(Checkpoints, TheFinishRaisesItsEventAndReportsTheMapOnce) {
  CheckpointLevel level(2);
  int finished = 0;
  Finish::OnCharacterFinish().Add([&finished] { ++finished; });
  auto* finish = Engine::GameObject::Create("Finish")->AddComponent<Finish>();
  Level::Character* player = LocalPlayer();
  finish->OnTriggerEnter(Engine::GameObject::Create("Crate")->AddComponent<Engine::BoxCollider>());
  EXPECT_EQ(finished, 0) << "no character";
  finish->OnTriggerEnter(player->GetComponent<Engine::BoxCollider>());
  finish->OnTriggerEnter(player->GetComponent<Engine::BoxCollider>());
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(level.sent, (std::vector<std::string>{"CompleteMap message:None"}));
}

namespace {

// Two players in one room, each with a character seen by both, in a level with checkpoints.
class RoomCheckpoints : public Engine::Net::Testing::NetTest {
 protected:
  static void MakeCharacters(Engine::Net::NetworkClient& client) {
    client.SetInstantiateHook([](const std::string& path, Engine::Vector3, Engine::Quaternion) {
      Engine::GameObject* object = Engine::GameObject::Create(path);
      object->AddComponent<Engine::Net::NetworkView>();
      object->AddComponent<Engine::BoxCollider>();
      Level::Testing::AddTestCharacter(object, true);  // copies too: the view tells them apart
      return object;
    });
  }
};

}  // namespace

// On Bob's device Ann's copy walking through a checkpoint or the finish used to move Bob's
// record, report his analytics and cut his recording; now only his own character counts.
TEST_F(RoomCheckpoints, OnlyThisDevicesOwnCharacterReachesCheckpointsAndTheFinish) {
  Engine::Net::NetworkClient& ann = Creator("Ann", "Tower");
  Engine::Net::NetworkClient& bob = Joiner("Bob", "Tower");
  MakeCharacters(ann);
  MakeCharacters(bob);
  const int annView =
      ann.Instantiate("Character", {}, Engine::IdentityRotation())->GetComponent<Engine::Net::NetworkView>()->ViewId();
  Engine::GameObject* bobs = bob.Instantiate("Character", {}, Engine::IdentityRotation());
  ASSERT_TRUE(Pump([&] { return bob.FindView(annView) != nullptr; }));
  Engine::GameObject* annsCopy = bob.FindView(annView)->GetGameObject();

  CheckpointLevel level(6, true);
  level.recorder->SetCharacter(bobs->GetComponent<Level::Character>());
  level.recorder->StartRecord(1);
  int finished = 0;
  Finish::OnCharacterFinish().Add([&finished] { ++finished; });
  auto* finish = Engine::GameObject::Create("Finish")->AddComponent<Finish>();

  level.Enter(5, annsCopy->GetComponent<Level::Character>());
  finish->OnTriggerEnter(annsCopy->GetComponent<Engine::BoxCollider>());
  EXPECT_EQ(level.system->CurrentCheckpointIndex(), -1);
  EXPECT_FALSE(level.At(5)->IsActivated());
  EXPECT_EQ(level.changes, 0);
  EXPECT_EQ(level.recorder->RecordCheckpointIndex(), 1) << "Bob's recording runs on";
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(level.sent.empty());

  level.Enter(2, bobs->GetComponent<Level::Character>());
  finish->OnTriggerEnter(bobs->GetComponent<Engine::BoxCollider>());
  EXPECT_EQ(level.system->CurrentCheckpointIndex(), 2);
  EXPECT_EQ(level.recorder->RecordCheckpointIndex(), 2);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(level.sent.size(), 2u);
}

}  // namespace Game::Scripts::CheckpointSystem
