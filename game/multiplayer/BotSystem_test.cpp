/*
 * Checks how a level's bots are chosen, started, replaced and named. The fixture ships replay
 * files into a test world, gives the checkpoint system a record, starts a bot system and reads the
 * outcome from its candidates, its bots in play and its pool. Files have to be shipped before
 * Start, because Play loads them once. Game time moves on when a test runs frames, so the 2 s
 * pushes can be counted. The last test leaves the fixture aside and holds the replay files of four
 * real levels against the checkpoint places in their scene files.
 */
#include "game/multiplayer/BotSystem.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/testing/TestWorld.h"
#include "game/gameplay/Checkpoint.h"
#include "game/gameplay/CheckpointData.h"
#include "game/multiplayer/BotReplayReadWriteFileBytes.h"
#include "game/multiplayer/BotReplaySaveLoad.h"

namespace Game::Scripts::BotSystem {
namespace {

using AnimationState = Character::CharacterAnimator::AnimationState;
using Codec = BotReplayReadWriteFileBytes;
using CheckpointSystem::Checkpoint;
using CheckpointSystem::CheckpointData;
using CheckpointSystem::CheckpointsSystem;

constexpr const char* kShipped = "resources/BotReplays/GameScene/";

// A run from the checkpoint of `samples` samples 0.1 s apart; its x marks which run it is.
BotReplay RunFrom(int checkpoint, int samples, float mark = 0) {
  // The checkpoint isn't checked here, so a test can ask for a run from -1 or from a checkpoint
  // far out of reach.
  BotReplay replay{checkpoint, {}};
  for (int k = 0; k < samples; ++k) {
    BotRecordData sample;
    // Times start at 0.1 s, not at 0: three samples lie at 0.1, 0.2 and 0.3 s. A run of 600
    // samples therefore lasts 60 s, longer than any test here plays.
    sample.time = 0.1f * static_cast<float>(k + 1);
    sample.animationState = AnimationState::Run;
    sample.transformData.position = {mark, 0, static_cast<float>(k) * 0.1f};
    replay.recordDatas.push_back(sample);
  }
  return replay;
}

// Copies by range, so zero bytes inside the encoded replays survive; a conversion from a C string
// would stop at the first one.
std::string AsText(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// A level with checkpoints 0 to 10, its checkpoint system at a record, and a bot system set up
// from the files the test ships (written before it plays).
class BotSystemTest : public ::testing::Test {
 protected:
  BotSystemTest() {
    // The smallest bot a pool can copy: a Bot and its label, with no animator or sounder. The
    // nickName path leads from the root object to the child that holds the Text.
    world.WriteData("resources/Prefabs/TestBot.json",
                    R"({"objects": [{"name": "TestBot", "components": [{"type": "Bot", "nickName": "TestBot/Label"}],
                         "children": [{"name": "Label", "components": [{"type": "Text"}]}]}]})");
    world.WriteData("resources/BotSystem/Names.txt", "Ann\nBob\nCid");
    Engine::GameObject* level = Engine::GameObject::Create("Checkpoints");
    checkpoints = level->AddComponent<CheckpointsSystem>();
    std::vector<Checkpoint*> all;
    // The IDs run from 0 without a gap and the checkpoints are stored in that order, so byId[5] is
    // the checkpoint with ID 5.
    for (int id = 0; id <= 10; ++id) {
      auto* checkpoint = Engine::GameObject::Create("Checkpoint" + std::to_string(id))->AddComponent<Checkpoint>();
      checkpoint->SetUp(id, nullptr, nullptr);
      all.push_back(checkpoint);
    }
    byId = all;
    checkpoints->SetCheckpoints(all);
  }

  // Writes one file with all the given runs, in their order, into the folder of GameScene. A
  // second call with the same file name replaces the first file's contents. Call it before Start.
  void Ship(const std::string& file, const std::vector<BotReplay>& replays) {
    world.WriteData(kShipped + file, AsText(Codec::EncodeMultiple(replays)));
  }
  // Puts the record in place first, since Play picks its candidates around the current checkpoint.
  // No random dresser is passed, so bots must cope with none. `system` points to the latest system
  // started; a test that starts several destroys the old one first.
  BotSystem* Start(int record, const char* names = "BotSystem/Names", ORBEX::Scenes scene = ORBEX::Scenes::GameScene) {
    checkpoints->Initialize(std::make_shared<CheckpointData>(record));
    Engine::GameObject* object = Engine::GameObject::Create("BotSystem");
    system = object->AddComponent<BotSystem>();
    system->SetUp(Engine::Resources::Load<Engine::GameObjectTemplate>("Prefabs/TestBot"), nullptr, checkpoints,
                  names ? Engine::Resources::Load<Engine::TextAsset>(names) : nullptr);
    system->SetScene(scene);
    system->Play();
    return system;
  }
  std::vector<int> CandidateCheckpoints() const {
    std::vector<int> ids;
    for (const auto& replay : system->OptimalReplays()) ids.push_back(replay->checkPointIndex);
    return ids;
  }
  std::multiset<int> PlayedCheckpoints() const {
    std::multiset<int> ids;
    for (const auto& [bot, replay] : system->BotsInPlay()) ids.insert(replay->checkPointIndex);
    return ids;
  }
  // Counts bots by their active flag instead of by the system's own list, so a test can compare
  // the two. Passing true brings in the inactive bots too, which are the ones waiting in the pool.
  int ActiveBots() const {
    int active = 0;
    for (Bot* bot : system->GetGameObject()->GetComponentsInChildren<Bot>(true))
      active += bot->GetGameObject()->ActiveSelf() ? 1 : 0;
    return active;
  }

  // Members are destroyed in reverse order, so the world has to stand first: it outlives the log
  // capture declared after it. The raw pointers below refer to scene objects and own nothing.
  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  CheckpointsSystem* checkpoints = nullptr;
  std::vector<Checkpoint*> byId;
  BotSystem* system = nullptr;
};

TEST_F(BotSystemTest, CandidatesAreTheRunsFromTwoCheckpointsBelowThePlayersToTwoAbove) {
  Ship("BotReplay_0.bytes", {RunFrom(6, 2), RunFrom(0, 2), RunFrom(3, 2), RunFrom(-1, 2), RunFrom(1, 2)});
  Ship("BotReplay_1.bytes", {RunFrom(5, 2), RunFrom(2, 2), RunFrom(4, 2), RunFrom(3, 2), RunFrom(9, 2)});
  // clang-format off
  struct Case { int record; std::vector<int> candidates; };
  // With the default range of -2 to 2, record 3 reaches checkpoints 1 to 5, which leaves out -1,
  // 0, 6 and 9. Record 0 reaches -2 to 2 and so takes in the run from -1. Record 10 reaches 8 to
  // 12, where just the run from 9 lies.
  const std::vector<Case> cases = {
    {3,  {1, 2, 3, 3, 4, 5}},
    {0,  {-1, 0, 1, 2}},
    {-1, {-1, 0, 1, 2}},   // nothing reached: the first checkpoint's
    {10, {9}},
    {42, {-1, 0, 1, 2}},   // a record naming no checkpoint counts as checkpoint 0
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    Start(c.record);
    EXPECT_EQ(CandidateCheckpoints(), c.candidates) << "in checkpoint order, equal ones as loaded";
    // The old system goes before the next case starts, so two systems don't follow the same
    // checkpoints.
    Engine::GameObject::Destroy(system->GetGameObject());
    world.runtime().RunFrames(1);
  }
  // Equal checkpoints keep the order they were shipped in.
  Start(3);
  std::vector<const BotReplay*> threes;
  for (const auto& replay : system->Replays())
    if (replay->checkPointIndex == 3) threes.push_back(replay.get());
  ASSERT_EQ(threes.size(), 2u);
  EXPECT_EQ(threes[0]->recordDatas.size(), 2u);
  // Replays() keeps the runs outside the player's reach as well, sorted across both files: -1 and
  // 9 are the ends of the list although neither is a candidate at record 3.
  EXPECT_EQ(system->Replays().front()->checkPointIndex, -1);
  EXPECT_EQ(system->Replays().back()->checkPointIndex, 9);
}

TEST_F(BotSystemTest, EachCandidateGivesOneBotAndANewCheckpointLetsMoreIn) {
  // Long runs: nobody finishes during the test.
  Ship("BotReplay_0.bytes", {RunFrom(2, 600), RunFrom(3, 600), RunFrom(4, 600), RunFrom(6, 600), RunFrom(7, 600)});
  Start(3);
  ASSERT_NE(system->BotsPool(), nullptr);
  EXPECT_EQ(system->BotsInPlay().size(), 3u) << "three candidates, three bots, with room for five";
  EXPECT_EQ(PlayedCheckpoints(), (std::multiset<int>{2, 3, 4}));
  EXPECT_EQ(ActiveBots(), 3);
  // Items() holds the bots that wait, not those handed out: five made for the default maximum,
  // less three in play, leaves two.
  EXPECT_EQ(static_cast<int>(system->BotsPool()->Items().size()), 2) << "the pool made five, two wait";
  // Five seconds take in the pushes at about 2 s and 4 s. Both find free slots, but the three
  // candidates are already being played.
  world.runtime().RunFor(5);
  EXPECT_EQ(system->BotsInPlay().size(), 3u) << "the pushes find no free candidate";

  // The player reaches checkpoint 5: 6 and 7 come in reach, and the next push brings one in.
  checkpoints->HandlePlayerEnterInCheckpoint(byId[5]);
  // The reach is now 3 to 7; nothing was shipped for 5, and 2 has dropped out. No frame has run
  // since the player entered, so the candidates are recomputed by the event itself and not by the
  // next push.
  EXPECT_EQ(CandidateCheckpoints(), (std::vector<int>{3, 4, 6, 7}));
  EXPECT_EQ(PlayedCheckpoints(), (std::multiset<int>{2, 3, 4})) << "bots in play keep their runs";
  // The clock stood at 5 s, so this stretch ends near 7.1 s and contains the push at 6 s alone.
  // The next one ends near 9.1 s and contains the push at 8 s, which brings in the last free
  // candidate.
  world.runtime().RunFor(2.1f);
  EXPECT_EQ(system->BotsInPlay().size(), 4u) << "one push, one bot";
  world.runtime().RunFor(2.0f);
  // The run from 2 is still played though it is no longer a candidate, and with five bots the
  // default maximum is reached.
  EXPECT_EQ(PlayedCheckpoints(), (std::multiset<int>{2, 3, 4, 6, 7}));
  EXPECT_EQ(ActiveBots(), 5);
}

TEST_F(BotSystemTest, ABotThatEndsItsRunIsReplacedAtOnce) {
  // Runs of one sample end on their bot's first frame.
  Ship("BotReplay_0.bytes", {RunFrom(0, 1, 1), RunFrom(0, 1, 2), RunFrom(0, 40, 3)});
  Start(0);
  EXPECT_EQ(system->BotsInPlay().size(), 3u);
  // Twenty frames are a third of a second, so the run of 40 samples (4 s) goes on throughout while
  // the two short ones end again and again.
  for (int frame = 0; frame < 20; ++frame) {
    world.runtime().RunFrames(1);
    // There are as many candidates as bots in play, so a refill can succeed only if the ended run
    // is released before a new one is looked for. Otherwise the count would fall to two.
    ASSERT_EQ(system->BotsInPlay().size(), 3u) << "frame " << frame << ": every ended run is handed out again";
    ASSERT_EQ(ActiveBots(), 3);
    std::set<const BotReplay*> distinct;
    for (const auto& [bot, replay] : system->BotsInPlay()) {
      ASSERT_TRUE(bot);
      // The system's list and the bot must agree on the run, because the list is what tells which
      // candidates are taken.
      EXPECT_EQ(bot->Replay(), replay);
      distinct.insert(replay.get());
    }
    // Runs are told apart by address: all three start from checkpoint 0, so their checkpoint index
    // would not do.
    ASSERT_EQ(distinct.size(), 3u) << "a run is played by one bot at a time";
  }
  EXPECT_EQ(static_cast<int>(system->BotsPool()->Items().size()), 2) << "bots come back to the pool, none are made";
  // Three in play and two waiting. A higher number would mean that a refill made a new bot instead
  // of taking one from the pool.
  EXPECT_EQ(system->GetGameObject()->GetComponentsInChildren<Bot>(true).size(), 5u);
}

TEST_F(BotSystemTest, WithoutReplaysThereAreNoBotsAndNoPushes) {
  // The file exists and is well formed but holds no run, which must count the same as having no
  // file.
  Ship("BotReplay_0.bytes", {});
  Start(3);
  EXPECT_EQ(system->BotsPool(), nullptr);
  EXPECT_TRUE(system->BotsInPlay().empty());
  EXPECT_TRUE(system->GetGameObject()->GetComponentsInChildren<Bot>(true).empty());
  // Replays of no reachable checkpoint make a pool but no bots.
  Engine::GameObject::Destroy(system->GetGameObject());
  // Takes the place of the empty file. Record 1 reaches -1 to 3, so a run from 9 is loaded but is
  // no candidate.
  Ship("BotReplay_0.bytes", {RunFrom(9, 2)});
  Start(1);
  ASSERT_NE(system->BotsPool(), nullptr);
  // Long enough for the push at 2 s, which must cope with an empty candidate list.
  world.runtime().RunFor(3);
  EXPECT_TRUE(system->BotsInPlay().empty());
  EXPECT_EQ(ActiveBots(), 0);
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(BotSystemTest, UnreadableFilesAreSkippedAndTheOthersStillGiveBots) {
  // The cut takes 4 bytes off the end, so the first of the two runs is still complete. The test
  // expects neither of them: a file that can't be read to its end gives nothing at all.
  std::string cut = AsText(Codec::EncodeMultiple({RunFrom(1, 3), RunFrom(1, 3)}));
  cut.resize(cut.size() - 4);
  world.WriteData(std::string(kShipped) + "BotReplay_0.bytes", cut);
  Ship("BotReplay_1.bytes", {RunFrom(1, 50, 1)});
  // Two runs recorded on this device, one of them cut short.
  ASSERT_TRUE(BotReplaySaveLoad::SaveRecordToFileBin(RunFrom(2, 50, 2)));
  // Each save makes a new file, numbered from 0, so this second run is the file with index 1 that
  // is cut below. The mark 3 must not turn up among the loaded runs.
  ASSERT_TRUE(BotReplaySaveLoad::SaveRecordToFileBin(RunFrom(2, 50, 3)));
  const std::string second = BotReplaySaveLoad::GetPersistentPath(ORBEX::Scenes::GameScene, 1);
  std::filesystem::resize_file(second, std::filesystem::file_size(second) - 1);
  Start(1);
  // Four files are there and two are damaged, which leaves the marks 1 and 2.
  ASSERT_EQ(system->Replays().size(), 2u) << "the shipped run, then the recorded one";
  EXPECT_EQ(system->Replays()[0]->recordDatas[0].transformData.position.x, 1);
  EXPECT_EQ(system->Replays()[1]->recordDatas[0].transformData.position.x, 2);
  EXPECT_EQ(system->BotsInPlay().size(), 2u);
  const auto errors = log.Errors();
  // One error for each damaged file, in loading order: the shipped file first, then the recorded
  // one, each named so that it can be found.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("BotReplay_0"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find(second), std::string::npos) << errors[1];
}

TEST_F(BotSystemTest, ALevelsBotsReplayOnlyTheRunsShippedAndRecordedForItsOwnScene) {
  using ORBEX::Scenes;
  Ship("BotReplay_0.bytes", {RunFrom(1, 50, 1)});
  world.WriteData("resources/BotReplays/GameSceneEase/BotReplay_0.bytes",
                  AsText(Codec::EncodeMultiple({RunFrom(1, 50, 7), RunFrom(2, 50, 7)})));
  ASSERT_TRUE(BotReplaySaveLoad::SaveRecordToFileBin(RunFrom(1, 50, 2)));
  // Saved for another scene; the call above names none and its run is expected in GameScene.
  ASSERT_TRUE(BotReplaySaveLoad::SaveRecordToFileBin(RunFrom(1, 50, 8), Scenes::GameSceneEase));
  // clang-format off
  struct Case { Scenes scene; std::multiset<float> marks; };
  // The marks show where a run came from: 1 and 7 were shipped, 2 and 8 recorded. The multiset
  // keeps both shipped runs with mark 7 apart, so GameSceneEase must give three.
  const std::vector<Case> cases = {
    {Scenes::GameScene,       {1, 2}},
    {Scenes::GameSceneEase,   {7, 7, 8}},
    {Scenes::GameScenePortal, {}},        // nothing shipped or recorded for it: no bots
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(ORBEX::SceneName(c.scene));
    Start(1, "BotSystem/Names", c.scene);
    std::multiset<float> marks;
    for (const auto& replay : system->Replays()) marks.insert(replay->recordDatas[0].transformData.position.x);
    EXPECT_EQ(marks, c.marks);
    // The runs start from checkpoints 1 and 2, both within reach of record 1, and there are at
    // most three. So each loaded run gets a bot.
    EXPECT_EQ(system->BotsInPlay().size(), c.marks.size());
    Engine::GameObject::Destroy(system->GetGameObject());
    world.runtime().RunFrames(1);
  }
}

TEST_F(BotSystemTest, ALevelWithoutASetUpStartsItsBotsAFrameAfterTheSceneStarts) {
  Ship("BotReplay_0.bytes", {RunFrom(4, 600)});
  for (const bool playOnStart : {false, true}) {
    SCOPED_TRACE(playOnStart);
    auto* object = Engine::GameObject::Create("BotSystem");
    // Kept inactive until SetUp and SetPlayOnStart are done, so that Start finds the settings of
    // the case.
    object->SetActive(false);
    system = object->AddComponent<BotSystem>();
    system->SetUp(Engine::Resources::Load<Engine::GameObjectTemplate>("Prefabs/TestBot"), nullptr, checkpoints,
                  Engine::Resources::Load<Engine::TextAsset>("BotSystem/Names"));
    system->SetPlayOnStart(playOnStart);
    object->SetActive(true);
    world.runtime().RunFrames(1);
    // The level's objects hand over the record during the scene's first frame.
    checkpoints->Initialize(std::make_shared<CheckpointData>(4));
    world.runtime().RunFrames(2);
    // Without playOnStart nothing may begin by itself: such a level is expected to call Play from
    // its set-up.
    EXPECT_EQ(system->IsPlaying(), playOnStart);
    // The one shipped run starts at checkpoint 4, the very record handed over after the first
    // frame.
    EXPECT_EQ(system->BotsInPlay().size(), playOnStart ? 1u : 0u) << "the bots around the record handed over";
    Engine::GameObject::Destroy(object);
    world.runtime().RunFrames(1);
  }
}

TEST_F(BotSystemTest, BotsAreNamedFromTheListOneNameALine) {
  // clang-format off
  struct Case { const char* what; const char* text; std::vector<std::string> names; };
  // Lines are split at each line feed and blank ones are kept, so "Ann\n\nBob" gives three names
  // with an empty one in the middle, and an empty file gives one empty name rather than an empty
  // list.
  const std::vector<Case> cases = {
    {"three names", "Ann\nBob\nCid", {"Ann", "Bob", "Cid"}},
    {"an empty file", "", {""}},
    {"a blank line", "Ann\n\nBob", {"Ann", "", "Bob"}},
  };
  // clang-format on
  Ship("BotReplay_0.bytes", {RunFrom(0, 600), RunFrom(0, 600), RunFrom(1, 600)});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The distance from the first element is the index of the case, which gives Case0, Case1 and
    // Case2: a file of its own for each.
    const std::string file = "BotSystem/Case" + std::to_string(&c - cases.data());
    world.WriteData("resources/" + file + ".txt", c.text);
    Start(0, file.c_str());
    EXPECT_EQ(system->Nicknames(), c.names);
    for (const auto& [bot, replay] : system->BotsInPlay())
      EXPECT_NE(std::find(c.names.begin(), c.names.end(), bot->NickName()), c.names.end()) << bot->NickName();
    Engine::GameObject::Destroy(system->GetGameObject());
    world.runtime().RunFrames(1);
  }
}

// The places of a shipped level's checkpoints, by ID, as its scene file stores them (the
// checkpoints' group stands at the origin).
std::map<int, Engine::Vector3> CheckpointPlaces(ORBEX::Scenes scene) {
  std::ifstream file(std::string(TC_SOURCE_DIR) + "/data/scenes/" + ORBEX::SceneName(scene) + ".json");
  const nlohmann::json objects = nlohmann::json::parse(file)["objects"];
  // If two checkpoints shared an ID, the later would overwrite the earlier and the map would come
  // out too small, which the size check of the caller notices.
  std::map<int, Engine::Vector3> places;
  for (const auto& object : objects)
    if (object.value("name", "") == "Checkpoints")
      for (const auto& checkpoint : object["children"])
        for (const auto& component : checkpoint["components"])
          if (component["type"] == "Checkpoint") {
            const auto& at = checkpoint["position"];
            // The stored position is relative to the parent. It can stand for the world position
            // only while the group stays at the origin.
            places[component["ID"].get<int>()] = {at[0].get<float>(), at[1].get<float>(), at[2].get<float>()};
          }
  return places;
}

TEST(ShippedBotRuns, EveryCheckpointOfEachLevelHasRunsForItsBots) {
  Engine::RuntimeOptions options;
  // Uses the data folder in the source tree, so this test reads the real levels and fails when
  // their files change in a way the bots can't use.
  options.application.dataDir = std::string(TC_SOURCE_DIR) + "/data";
  Engine::Runtime runtime(options);
  Engine::Testing::LogCapture log;
  // clang-format off
  struct Level { ORBEX::Scenes scene; int checkpoints; };
  const Level levels[] = {
    {ORBEX::Scenes::GameScene,        13},
    {ORBEX::Scenes::GameSceneEase,    11},
    {ORBEX::Scenes::GameSceneDynamic,  7},
    {ORBEX::Scenes::GameScenePortal,   8},
  };
  // clang-format on
  for (const Level& level : levels) {
    SCOPED_TRACE(ORBEX::SceneName(level.scene));
    const std::vector<BotReplay> replays = BotReplaySaveLoad::LoadAllReplaysFromResources(level.scene);
    // The message is evaluated only when the check fails, so front() isn't called on an empty
    // list. Errors pile up in the log: one from an early level is reported for the later ones too.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    const std::map<int, Engine::Vector3> places = CheckpointPlaces(level.scene);
    ASSERT_EQ(places.size(), static_cast<std::size_t>(level.checkpoints));
    std::map<int, int> runsFrom;
    for (const BotReplay& replay : replays) {
      ++runsFrom[replay.checkPointIndex];
      ASSERT_GE(replay.recordDatas.size(), 2u) << "a bot could not move along a shorter run";
      // A run of this level starts in its checkpoint's trigger, the first sample a step further.
      const auto place = places.find(replay.checkPointIndex);
      ASSERT_NE(place, places.end()) << "checkpoint " << replay.checkPointIndex;
      EXPECT_LT(Engine::Vector::Distance(replay.recordDatas[0].transformData.position, place->second), 3.5f)
          << "a run from checkpoint " << replay.checkPointIndex << " starts away from it";
      // Starts at 1 because each time is compared with the one before. Equal times fail as well as
      // falling ones.
      for (std::size_t k = 1; k < replay.recordDatas.size(); ++k)
        EXPECT_GT(replay.recordDatas[k].time, replay.recordDatas[k - 1].time)
            << "checkpoint " << replay.checkPointIndex;
    }
    // Looking up a missing ID adds it with a count of 0, which fails the check of at least two
    // runs. Afterwards the map has a key for each ID of the level, so 13 checkpoints give the keys
    // 0 to 12 and a larger size would reveal a run from elsewhere.
    for (int id = 0; id < level.checkpoints; ++id) EXPECT_GE(runsFrom[id], 2) << "checkpoint " << id;
    EXPECT_EQ(runsFrom.size(), static_cast<std::size_t>(level.checkpoints)) << "runs only from the level's checkpoints";
  }
}

}  // namespace
}  // namespace Game::Scripts::BotSystem
