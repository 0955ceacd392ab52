/*
 * Checks scene look-ups against a small database built in memory, covering matches, failures and
 * an empty list. The fixture captures the log, because the number and wording of the messages are
 * part of what is tested. Spawn point ids serve as labels that show which entry a look-up
 * returned.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/testing/TestWorld.h"
#include "game/shell/LevelsDatabase.h"

using namespace Game::Scripts::Infrastructure;
using Engine::Testing::LogCapture;
using Engine::Testing::TestWorld;
using ORBEX::Scenes;

namespace {

// Builds a level with one player spawn point, whose id identifies the entry in the checks.
std::shared_ptr<LevelStaticData> Level(Scenes scene, const std::string& spawnId) {
  auto level = std::make_shared<LevelStaticData>();
  level->Scenes = scene;
  level->SpawnPoints.push_back({spawnId, Game::Scripts::Logic::PointType::Player, {0, 1, 0}});
  return level;
}

// Two entries share GameSceneRozudKrelo, so the tests can tell the first match from a later one.
struct LevelsFixture : ::testing::Test {
  TestWorld world;
  LogCapture log;
  LevelsDatabase database;
  LevelsFixture() {
    // The database is not loaded from a resource, so its log lines are expected to end in this
    // name instead of a path.
    database.SetName("LevelsDatabase");
    database.LevelStaticData = {Level(Scenes::MainMenu, "menu"), Level(Scenes::GameSceneRozudKrelo, "first"),
                                Level(Scenes::GameSceneRozudKrelo, "second")};
  }
  std::string SpawnOf(const std::string& scene) { return database.GetByScene(scene)->SpawnPoints.at(0).Id; }
};

}  // namespace

TEST_F(LevelsFixture, ASceneFindsItsFirstEntryByMemberOrByNameInAnyCase) {
  EXPECT_EQ(database.GetByScene(Scenes::GameSceneRozudKrelo)->SpawnPoints[0].Id, "first");
  // clang-format off
  const char* names[] = {"GameSceneRozudKrelo", "gamescenerozudkrelo", "GAMESCENEROZUDKRELO"};
  // clang-format on
  for (const char* name : names) EXPECT_EQ(SpawnOf(name), "first") << name;
  std::shared_ptr<LevelStaticData> found;
  EXPECT_TRUE(database.TryGetByScene("mainmenu", found));
  EXPECT_EQ(found->SpawnPoints[0].Id, "menu");
  // A successful look-up logs nothing, in both the throwing and the non-throwing form.
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(LevelsFixture, LookUpsThatFindNothingAreLoggedWithTheDatabaseAndThrowOrReturnFalse) {
  struct Case {
    const char* scene;
    const char* message;
    bool invalidArgument;  // else not found
  };
  // clang-format off
  const Case cases[] = {
    {"GameScenePortal", "Данные уровня для сцены 'GameScenePortal' не найдены.",                      false},
    {"Tower",           "Сцена 'Tower' не является допустимым значением перечисления Scenes.",       true},
    {"  ",              "Имя сцены пустое.",                                                           true},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    // Clears the previous case's messages, so the count below belongs to this look-up alone.
    log.Clear();
    if (c.invalidArgument) EXPECT_THROW(database.GetByScene(std::string(c.scene)), std::invalid_argument);
    else EXPECT_THROW(database.GetByScene(std::string(c.scene)), std::out_of_range);
    // Exactly one error is expected even for GameScenePortal, which passes through both overloads:
    // the text one parses the name and the enum one logs the missing entry.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0], std::string(c.message) + " (LevelsDatabase)");
  }

  log.Clear();
  // Starts with a non-null pointer to prove that a failed look-up resets it and does not leave the
  // old level in place.
  std::shared_ptr<LevelStaticData> found = Level(Scenes::MainMenu, "stale");
  EXPECT_FALSE(database.TryGetByScene(Scenes::GameScenePortal, found));
  EXPECT_EQ(found, nullptr);
  EXPECT_FALSE(database.TryGetByScene("Tower", found));
  EXPECT_TRUE(log.Errors().empty());
  // One warning comes from each of the two look-ups above: the scene without an entry and the name
  // that is no member.
  EXPECT_EQ(log.Count(Engine::LogType::Warning), 2);
}

TEST_F(LevelsFixture, AnEmptyDatabaseRefusesEveryLookUp) {
  database.LevelStaticData.clear();
  try {
    (void)database.GetByScene(Scenes::GameSceneRozudKrelo);
    ADD_FAILURE() << "no error";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "База уровней пуста.");
  }
  std::shared_ptr<LevelStaticData> found;
  // The non-throwing form has no separate empty-list check: the search loop finds nothing and the
  // result is false.
  EXPECT_FALSE(database.TryGetByScene(Scenes::GameSceneRozudKrelo, found));
}
