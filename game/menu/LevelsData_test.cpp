#include "game/menu/LevelsData.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "game/shell/PreferenceKill.h"

namespace Game::Scripts::Menu {
namespace {

using Engine::PlayerPrefs;
using Engine::Testing::LogCapture;
using Engine::Testing::TestWorld;
using Game::Testing::PreferenceKill;
using ORBEX::Scenes;

constexpr const char* kBackupKey = "LevelsData.Unreadable";

// A stored text as the previous run of the game left it on disk, before this run's first use
// of the records.
void StoredBefore(const std::string& text) {
  PlayerPrefs::SetString(LevelsData::StoreKey, text);
  PlayerPrefs::Save();
}

TEST(LevelDataTest, CheckpointProgressIsThePercentReachedCutTowardZero) {
  struct Case {
    int checkpoint, count, percent;
  };
  // clang-format off
  const Case cases[] = {
      {3, 7, 42},     // 42.857...
      {7, 7, 100},
      {1, 3, 33},
      {-1, 7, 0},     // nothing reached
      {3, 0, 0},      // a level without checkpoints
      {3, -2, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    LevelData level(Scenes::GameSceneRozudKrelo);
    level.CheckpointData.ID = c.checkpoint;
    level.CheckpointCount = c.count;
    EXPECT_EQ(level.CheckpointProgress(), c.percent) << c.checkpoint << " of " << c.count;
  }
}

TEST(LevelDataTest, ANewRecordHasNothingReachedAndAResetForgetsTheRunButNotTheCheckpointCount) {
  LevelData level(Scenes::GameSceneRozudKrelo);
  EXPECT_EQ(level.Scene, Scenes::GameSceneRozudKrelo);
  EXPECT_EQ(level.CheckpointData.ID, -1);
  EXPECT_FALSE(level.CompleteLevel);
  EXPECT_EQ(level.CheckpointCount, 0);

  level.CheckpointData.ID = 4;
  level.CompleteLevel = true;
  level.CheckpointCount = 9;
  level.ResetLevelData();
  EXPECT_EQ(level.CheckpointData.ID, -1);
  EXPECT_FALSE(level.CompleteLevel);
  EXPECT_EQ(level.CheckpointCount, 9);
}

TEST(LevelsDataTest, ALevelGetsOneRecordKeptForLaterLookUps) {
  LevelsData levels;
  EXPECT_TRUE(levels.Levels.empty());
  levels.GetLevelDataByScene(Scenes::GameSceneRozudKrelo).CheckpointData.ID = 2;
  levels.GetLevelDataByScene(Scenes::GameScenePortal);
  EXPECT_EQ(levels.GetLevelDataByScene(Scenes::GameSceneRozudKrelo).CheckpointData.ID, 2);
  ASSERT_EQ(levels.Levels.size(), 2u);
  EXPECT_EQ(levels.Levels[1].Scene, Scenes::GameScenePortal);
}

// An unreadable stored text is never lost: it is logged with its key, the run starts with no
// records, and the text stays on disk (under its own key until the store is next written,
// then under the backup key) while the run's first change is saved beside it.
TEST(LevelsDataStoreTest, AnUnreadableStoredTextIsLoggedKeptAsideAndTheRecordsStartEmpty) {
  // clang-format off
  const char* cases[] = {
      R"({"Levels": [{"Scene": "GameScene", "CheckpointData": {"ID": 3})",                 // truncated
      "records of a level",                                                               // not JSON
      R"({"Levels": {"Scene": "GameScene"}})",                                            // not a list
      R"({"Levels": [7]})",                                                               // a row that is no record
      R"({"Levels": [{"Scene": "GameScene", "CompleteLevel": "yes"}]})",                  // a field of the wrong type
      R"({"Levels": [{"Scene": "GameScene"}, {"Scene": "GameSceneEase", "CheckpointData": {"ID": 9999999999}}]})",
  };
  // clang-format on
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    TestWorld world;
    LogCapture log;
    StoredBefore(text);

    EXPECT_TRUE(LevelsData::Current().Levels.empty()) << "no half-read records";
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("'LevelsData'"), std::string::npos) << log.Errors()[0];
    EXPECT_NE(log.Errors()[0].find(kBackupKey), std::string::npos) << log.Errors()[0];
    const std::string killedBeforeASave = PreferenceKill::Disk();

    LevelsData::Current().GetLevelDataByScene(Scenes::GameScene).CheckpointData.ID = 2;
    LevelsData::Current().Save();
    PreferenceKill::RestartFrom(PreferenceKill::Disk());
    EXPECT_EQ(PlayerPrefs::GetString(kBackupKey), text);
    LevelsData next;
    next.Load();
    ASSERT_EQ(next.Levels.size(), 1u);
    EXPECT_EQ(next.Levels[0].CheckpointData.ID, 2);

    PreferenceKill::RestartFrom(killedBeforeASave);
    EXPECT_EQ(PlayerPrefs::GetString(LevelsData::StoreKey), text);
  }
}

// A level this build no longer has is not the player's loss, nor a level's second row: each
// goes back as it was. A load sets the records in place, where the cards hold them.
TEST(LevelsDataStoreTest, RowsOfAnotherBuildAreKeptThroughASaveAndALoadKeepsTheRecordsInPlace) {
  TestWorld world;
  LogCapture log;
  const std::string retired =
      R"({"Scene":"GameSceneRetired","CheckpointData":{"ID":4},"CompleteLevel":true,"CheckpointCount":9})";
  const std::string repeated = R"({"Scene":"GameScene","CheckpointData":{"ID":9}})";
  StoredBefore(R"({"Levels": [)" + retired +
               R"(, {"Scene": "GameScene", "CheckpointData": {"ID": 2}, "CheckpointCount": 12}, )" + repeated + "]}");

  LevelsData& levels = LevelsData::Current();
  ASSERT_EQ(levels.Levels.size(), 1u);
  LevelData* held = &levels.Levels[0];
  EXPECT_EQ(held->Scene, Scenes::GameScene);
  EXPECT_EQ(held->CheckpointData.ID, 2) << "a scene's first row counts";
  EXPECT_EQ(held->CheckpointCount, 12);
  held->CheckpointData.ID = 3;
  levels.Save();
  const std::string saved = PlayerPrefs::GetString(LevelsData::StoreKey);
  EXPECT_NE(saved.find(retired), std::string::npos) << saved;
  EXPECT_NE(saved.find(repeated), std::string::npos) << saved;

  held->CheckpointData.ID = 8;  // not saved
  levels.Load();
  EXPECT_EQ(&levels.GetLevelDataByScene(Scenes::GameScene), held);
  EXPECT_EQ(held->CheckpointData.ID, 3);
  EXPECT_EQ(levels.Levels.size(), 1u);
  EXPECT_TRUE(log.Errors().empty());
}

// The records are read once a runtime: what a run saved is what the next run's first look-up
// finds, and the run's own changes are not read over by a second look-up.
TEST(LevelsDataStoreTest, SavedRecordsAreWhatTheNextRuntimeFinds) {
  std::string disk;
  {
    TestWorld world;
    LevelData& level = LevelsData::Current().GetLevelDataByScene(Scenes::GameScenePortal);
    level.CheckpointData.ID = 5;
    level.CheckpointCount = 8;
    LevelsData::Current().GetLevelDataByScene(Scenes::GameSceneEase).CompleteLevel = true;
    LevelsData::Current().Save();
    LevelsData::Current().GetLevelDataByScene(Scenes::GameSceneEase).CheckpointData.ID = 7;  // not saved
    EXPECT_EQ(LevelsData::Current().GetLevelDataByScene(Scenes::GameSceneEase).CheckpointData.ID, 7);
    disk = PreferenceKill::Disk();
  }
  TestWorld world;
  PreferenceKill::RestartFrom(disk);
  LevelsData& levels = LevelsData::Current();
  ASSERT_EQ(levels.Levels.size(), 2u);
  EXPECT_EQ(levels.GetLevelDataByScene(Scenes::GameScenePortal).CheckpointData.ID, 5);
  EXPECT_EQ(levels.GetLevelDataByScene(Scenes::GameScenePortal).CheckpointCount, 8);
  EXPECT_TRUE(levels.GetLevelDataByScene(Scenes::GameSceneEase).CompleteLevel);
  EXPECT_EQ(levels.GetLevelDataByScene(Scenes::GameSceneEase).CheckpointData.ID, -1);
}

}  // namespace
}  // namespace Game::Scripts::Menu
