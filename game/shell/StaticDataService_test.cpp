/*
 * Checks how StaticDataService loads its two provider assets from JSON files, first from the
 * project's own data and then from small files written into a TestWorld. WriteProviders lays down
 * a complete set, a test may damage one file of it, and building a Loaded runs the load and leaves
 * the service ready to read. The runtime or world must exist before a Loaded is built, and a
 * LogCapture has to be in place by then too if the load's messages are to be checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/di/DiContainer.h"
#include "engine/testing/TestWorld.h"
#include "game/shell/AssetProvider.h"
#include "game/shell/StaticDataService.h"

using namespace Game::Scripts::Infrastructure;
using Engine::Testing::LogCapture;
using Engine::Testing::TestWorld;

namespace {

// The container comes first so that it is built before the service and destroyed after it. It is a
// member, so the shared_ptr gets a deleter that does nothing; the default one would delete memory
// that belongs to this struct.
struct Loaded {
  Engine::DiContainer container;
  StaticDataService service{
      std::make_shared<AssetProvider>(std::shared_ptr<Engine::DiContainer>(&container, [](auto*) {}))};
  Loaded() {
    auto loading = service.LoadAll();
    EXPECT_TRUE(loading.IsCompletedSuccessfully());  // nothing to wait for: callers need not await it
  }
};

// Providers whose every asset is there, the levels database with one tower entry.
void WriteProviders(TestWorld& world) {
  // The object is left open here: each pass adds a pair such as "DailyRewardConfig":
  // "StaticData/DailyRewardConfig", and the closing brace comes only when the file is written.
  std::string configs = R"({"type": "ConfigsProvider")";
  for (const char* type : {"DailyRewardConfig", "CharacterStatsConfig", "CameraLookConfig", "LevelUpConfig"}) {
    world.WriteData(std::string("resources/StaticData/") + type + ".json", std::string(R"({"type": ")") + type + "\"}");
    configs += std::string(", \"") + type + "\": \"StaticData/" + type + "\"";
  }
  world.WriteData("resources/ConfigsProvider.json", configs + "}");
  // LevelsDatabase is named here and not in the loop, because its file needs a list of levels
  // while the others hold nothing but their type.
  std::string data = R"({"type": "DataProvider", "LevelsDatabase": "StaticData/LevelsDatabase")";
  for (const char* type : {"ItemsDatabase", "BrainrotDatabase", "CustomizeCharacterDatabase"}) {
    world.WriteData(std::string("resources/StaticData/") + type + ".json", std::string(R"({"type": ")") + type + "\"}");
    data += std::string(", \"") + type + "\": \"StaticData/" + type + "\"";
  }
  world.WriteData("resources/DataProvider.json", data + "}");
  world.WriteData("resources/StaticData/LevelsDatabase.json",
                  R"({"type": "LevelsDatabase", "LevelStaticData": ["StaticData/Levels/Tower"]})");
  world.WriteData("resources/StaticData/Levels/Tower.json",
                  R"({"type": "LevelStaticData", "Scenes": "GameSceneRozudKrelo",
                      "SpawnPoints": [{"Id": "Start", "Type": "Player", "Position": [1, 2, 3]}]})");
}

}  // namespace

TEST(StaticData, TheGamesOwnDataLoadsWithEveryAssetAndTheTowerLevelsPlayerSpawn) {
  Engine::RuntimeOptions options;
  options.application.dataDir = std::string(TC_SOURCE_DIR) + "/data";
  Engine::Runtime runtime(options);
  LogCapture log;
  Loaded loaded;
  ASSERT_NE(loaded.service.Configs(), nullptr);
  ASSERT_NE(loaded.service.Data(), nullptr);
  // front() is evaluated only when the check fails, so an empty error list is never read.
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
  EXPECT_TRUE(log.Count(Engine::LogType::Warning) == 0);

  auto tower = loaded.service.Data()->LevelsDatabase->GetByScene("GameSceneRozudKrelo");
  ASSERT_FALSE(tower->SpawnPoints.empty());
  EXPECT_EQ(tower->SpawnPoints[0].Type, Game::Scripts::Logic::PointType::Player);
}

TEST(StaticData, ReadsOfTheAssetsBeforeTheLoadGiveNothing) {
  TestWorld world;
  Engine::DiContainer container;
  StaticDataService service(
      std::make_shared<AssetProvider>(std::shared_ptr<Engine::DiContainer>(&container, [](auto*) {})));
  EXPECT_EQ(service.Configs(), nullptr);
  EXPECT_EQ(service.Data(), nullptr);
}

TEST(StaticData, TheLoadedAssetsAreCopiesSoRunTimeChangesAreNotKept) {
  TestWorld world;
  WriteProviders(world);
  LogCapture log;
  {
    Loaded first;
    // Clears the reference in the first service's copy while that service is still alive; if both
    // shared one asset, the second would read null too.
    first.service.Data()->LevelsDatabase = nullptr;
    Loaded second;
    EXPECT_NE(second.service.Data()->LevelsDatabase, nullptr);
    EXPECT_EQ(
        second.service.Data()->LevelsDatabase->GetByScene(ORBEX::Scenes::GameSceneRozudKrelo)->SpawnPoints[0].Position,
        Engine::Vector3(1, 2, 3));
  }
}

// A broken file leaves its own asset empty with an error naming the file; the other loads.
TEST(StaticData, AMissingOrCorruptDataFileIsLoggedByNameAndTheOtherAssetStillLoads) {
  struct Case {
    const char* what;
    const char* file;
    const char* content;  // null: the file is removed
    bool configsLoad;
    bool dataLoad;
    // Part of a message, looked for in every logged error; the last case expects a field's name,
    // since there the provider itself still loads.
    const char* errorNames;
  };
  // clang-format off
  const Case cases[] = {
    {"data provider missing",     "resources/DataProvider.json",    nullptr,                              true,  false, "DataProvider.json"},
    {"configs truncated",         "resources/ConfigsProvider.json", R"({"type": "ConfigsProv)",            false, true,  "ConfigsProvider.json"},
    {"configs binary",            "resources/ConfigsProvider.json", "\x01\x02\xff\xfe\x00",               false, true,  "ConfigsProvider.json"},
    {"data of an unknown type",   "resources/DataProvider.json",    R"({"type": "Nonsense"})",           true,  false, "DataProvider.json"},
    {"levels database missing",   "resources/StaticData/LevelsDatabase.json", nullptr,                    true,  true,  "DataProvider.LevelsDatabase is missing"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestWorld world;
    // A complete set goes into a fresh world first, so the one file changed below is all that
    // differs from a good load.
    WriteProviders(world);
    if (c.content) world.WriteData(c.file, c.content);
    else std::filesystem::remove(world.DataDir() / c.file);
    LogCapture log;
    Loaded loaded;
    EXPECT_EQ(loaded.service.Configs() != nullptr, c.configsLoad);
    EXPECT_EQ(loaded.service.Data() != nullptr, c.dataLoad);
    bool named = false;
    for (const std::string& error : log.Errors()) named = named || error.find(c.errorNames) != std::string::npos;
    EXPECT_TRUE(named) << (log.Errors().empty() ? "no error" : log.Errors().back());
  }
}
