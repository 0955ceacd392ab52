#include "game/menu/LevelsData.h"

#include <gtest/gtest.h>

namespace Game::Scripts::Menu {
namespace {

using ORBEX::Scenes;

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

}  // namespace
}  // namespace Game::Scripts::Menu
