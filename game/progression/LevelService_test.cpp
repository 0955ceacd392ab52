#include "game/progression/LevelService.h"

#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "game/progression/CollectionTestRig.h"

using namespace Game::Scripts::Infrastructure;
using CollectionTests::CollectionRig;

namespace {

struct LevelFixture : ::testing::Test, CollectionRig {
  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  std::shared_ptr<LevelService> levels = MakeLevels();
  int levelUps = 0;

  void SetUp() override {
    levels->AddOnLevelUp([this] { ++levelUps; });
  }
};

}  // namespace

// The first claim only opens a brainrot (level 0); each later one adds a level. Every claim
// is on disk before OnLevelUp, where the wiki pays its reward.
TEST_F(LevelFixture, ClaimsRaiseTheLevelFromZeroAndAreOnDiskWhenAnnounced) {
  std::vector<int> onDiskWhenHeard;
  levels->AddOnLevelUp([&] { onDiskWhenHeard.push_back(LevelOnDisk("Bonko")); });
  EXPECT_EQ(levels->GetCurrentLevel("Bonko"), 0);
  for (int expected : {0, 1, 2}) {
    ASSERT_TRUE(levels->UpLevel("Bonko"));
    EXPECT_EQ(levels->GetCurrentLevel("Bonko"), expected);
  }
  EXPECT_EQ(levelUps, 3);
  EXPECT_EQ(onDiskWhenHeard, (std::vector<int>{0, 1, 2}));
}

TEST_F(LevelFixture, AnIdOutsideTheDatabaseIsRefusedWithoutASave) {
  EXPECT_FALSE(levels->UpLevel("Nobody"));
  EXPECT_EQ(levelUps, 0);
  EXPECT_TRUE(log.Contains("Error: Item with ID 'Nobody' is not available in the database."));
  EXPECT_FALSE(progress->Progress()->LevelUpData->Levels.contains("Nobody"));
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey("Progress"));
}

// Opening marks a brainrot seen at level 0 and never lowers a level; it rides on the next save.
TEST_F(LevelFixture, OpeningStoresLevelZeroOnceAndWaitsForTheNextSave) {
  auto& stored = progress->Progress()->LevelUpData->Levels;
  stored["Capuccio"] = 3;
  levels->OpenBrainrot("Capuccio");
  levels->OpenBrainrot("Frigolino");
  EXPECT_EQ(stored, (std::map<std::string, std::int32_t>{{"Capuccio", 3}, {"Frigolino", 0}}));
  EXPECT_EQ(levelUps, 0);
  EXPECT_EQ(LevelOnDisk("Frigolino"), -1);
  ASSERT_TRUE(levels->UpLevel("Bonko"));
  EXPECT_EQ(LevelOnDisk("Frigolino"), 0);
  EXPECT_EQ(LevelOnDisk("Capuccio"), 3);
}
