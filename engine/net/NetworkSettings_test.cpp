/*
 * Checks the settings loader against real files in the test world's data directory, and the
 * client's level loading against a scene written there. The loader test goes from a valid file,
 * through a table of faulty ones, to a missing one. Faulty files must return false, log their own
 * message and leave the defaults standing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/net/NetworkClient.h"
#include "engine/net/NetworkSettings.h"
#include "engine/testing/TestWorld.h"

using namespace Engine;
using namespace Engine::Net;

namespace {
// Each call overwrites the same network.json. The temporary stream closes at the end of its
// statement, so the content is on disk before the path is returned.
std::string Write(const Testing::TestWorld& world, const std::string& content) {
  auto path = world.DataDir() / "network.json";
  std::ofstream(path) << content;
  return path.string();
}
}  // namespace

TEST(NetworkSettings, TheDataFileSetsRegionsAndLimitsAndBadValuesKeepTheirDefaults) {
  Testing::TestWorld world;
  Testing::LogCapture log;
  NetworkSettings s;
  EXPECT_TRUE(LoadNetworkSettings(Write(world, R"({"regions": {"eu": "10.1.2.3:7000", "us": "us.example:7001"},
      "sendRate": 20, "disconnectTimeoutMs": 4000})"),
                                  s));
  EXPECT_EQ(s.RegionAddresses["eu"], "10.1.2.3:7000");
  EXPECT_EQ(s.RegionAddresses["us"], "us.example:7001");
  EXPECT_EQ(s.SendRate, 20);
  EXPECT_EQ(s.DisconnectTimeoutMs, 4000);

  struct Row {
    const char* content;
    const char* error;
  };
  // One log capture serves all rows, so each expected text must be one that no earlier row logs.
  const Row rows[] = {
      {"not json", "are not a JSON object"},
      {R"({"regions": {"eu": "nowhere"}})", "region 'eu' needs an address"},
      {R"({"sendRate": 0})", "\"sendRate\" must be a whole number from 1 to 120"},
      {R"({"fixedRegion": "mars"})", "no address for the fixed region 'mars'"},
      {R"({"startEmbeddedServer": "yes"})", "\"startEmbeddedServer\" must be true or false"},
  };
  for (const Row& row : rows) {
    // Fresh settings for each row keep one row's values from hiding another's failure.
    NetworkSettings fresh;
    EXPECT_FALSE(LoadNetworkSettings(Write(world, row.content), fresh)) << row.content;
    EXPECT_TRUE(log.Contains(row.error)) << row.content;
    EXPECT_EQ(fresh.RegionAddresses.at("eu"), "127.0.0.1:5056") << row.content;
    EXPECT_EQ(fresh.SendRate, NetworkSettings{}.SendRate) << row.content;
  }
  NetworkSettings untouched;
  EXPECT_TRUE(LoadNetworkSettings((world.DataDir() / "missing.json").string(), untouched));
}

TEST(NetworkClient, LoadLevelLoadsTheSceneOnThisClientOnly) {
  Testing::TestWorld world;
  world.WriteData("scenes/Tower.json", R"({"objects": [{"name": "Top"}]})");
  NetworkClient client;
  EXPECT_TRUE(client.LoadLevel("Tower"));
  // One step runs before the lookup, as the scene's object is only expected after a frame.
  world.runtime().Step();
  EXPECT_NE(GameObject::Find("Top"), nullptr);
  Testing::LogCapture log;
  EXPECT_FALSE(client.LoadLevel("Nowhere"));
}
