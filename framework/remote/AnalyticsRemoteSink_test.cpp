/*
 * Logs events through the manager and the sink, then checks the JSON that comes out, where each
 * event is an object with "event" and "params". The fixture subscribes the sink inside a fresh
 * test world, so its tests need only log or switch scenes and then read the analytics file back
 * line by line. They cover typed parameters, trimming and cutting, screen views and their
 * sampling. The last test builds its own world, points the endpoint at a loopback HTTPS server and
 * compares the posted bodies with the same events.
 */
#include "framework/remote/AnalyticsRemoteSink.h"

#include <gtest/gtest.h>

#include <fstream>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/io/HttpClient.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/SdkSettings.h"
#include "engine/testing/LoopbackHttpsServer.h"
#include "engine/testing/TestWorld.h"

namespace ORBEX::AnalyticsLog {
namespace {

using Engine::Sdk::Analytics;
using Engine::Testing::LogCapture;
using Engine::Testing::TestWorld;
using Fields = AnalyticsManager::Fields;

// Reads the whole file anew on each call, so call it after the last event of interest. A file that
// does not exist gives an empty list, and a line that is not JSON throws and fails the test.
std::vector<nlohmann::json> AnalyticsLines() {
  std::vector<nlohmann::json> lines;
  std::ifstream file(Analytics::FilePath());
  for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

class RemoteSink : public ::testing::Test {
 protected:
  // Members are built before this body runs, so the world already exists when the sink subscribes.
  RemoteSink() { AnalyticsRemoteSink::Subscribe(); }
  // The scene file has to be written before the load, which looks the scene up by name.
  void SwitchTo(const std::string& scene) {
    world.WriteData("scenes/" + scene + ".json", R"({"objects": []})");
    Engine::SceneManager::LoadSceneNow(scene);
  }
  TestWorld world;
  LogCapture log;
};

TEST_F(RemoteSink, AValueBeyondThirtyTwoBitsIsSentAsASixtyFourBitParameter) {
  // 5,000,000,000 is above 4,294,967,295, the largest 32-bit value; cut to 32 bits it would arrive
  // as 705,032,704.
  AnalyticsManager::Log("coins", Fields{{"total", std::int64_t{5'000'000'000}}, {"level", std::int32_t{3}}});
  const auto lines = AnalyticsLines();
  ASSERT_EQ(lines.size(), 1u) << "the event is not lost";
  EXPECT_EQ(lines[0]["params"]["total"], 5'000'000'000);
  EXPECT_EQ(lines[0]["params"]["level"], 3);
}

TEST_F(RemoteSink, EveryFieldBecomesOneTypedParameter) {
  // Two blanks, 150 letters and one blank. The expected 100 letters show that blanks are trimmed
  // before the cut: cutting first would leave only 98 letters.
  const std::string longText = "  " + std::string(150, 'x') + " ";
  AnalyticsManager::Log("mixed", Fields{{"nothing", AnalyticsValue{}},
                                        {"small", std::int32_t{-2}},
                                        {"ratio", 0.25f},
                                        {"exact", 0.125},
                                        {"name", "  knight "},
                                        {"long", longText}});
  const auto lines = AnalyticsLines();
  ASSERT_EQ(lines.size(), 1u);
  // A value that holds nothing is sent as the number 0. The fractions 0.25 and 0.125 are exact in
  // binary, so the float and the double compare equal without a tolerance.
  const nlohmann::json expected = {{"nothing", 0},   {"small", -2},      {"ratio", 0.25},
                                   {"exact", 0.125}, {"name", "knight"}, {"long", std::string(100, 'x')}};
  EXPECT_EQ(lines[0]["params"], expected);
}

TEST_F(RemoteSink, EventsWithoutFieldsAndOverlongNamesAreSentCut) {
  AnalyticsManager::Log("plain", "");
  // Goes straight to the sink, past the manager; of the 45 letters in the name, the first 40 are
  // kept.
  AnalyticsRemoteSink::Log(std::string(45, 'n'), Fields{});
  const auto lines = AnalyticsLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], "plain");
  EXPECT_TRUE(lines[0]["params"].empty());
  EXPECT_EQ(lines[1]["event"], std::string(40, 'n'));
}

TEST_F(RemoteSink, SceneChangesBecomeScreenViewsOfTheGameSceneClass) {
  SwitchTo("MainMenu");
  // The "message" field turns into "screen_name", while a further field such as "tab" keeps its
  // own name beside it.
  AnalyticsManager::Log("LogScreen", Fields{{"message", "Shop"}, {"tab", "gems"}});
  AnalyticsManager::Log("LogScreen", Fields{{"other", "x"}});  // no screen name: logged and lost
  const auto lines = AnalyticsLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], Analytics::EventScreenView);
  EXPECT_EQ(lines[0]["params"], (nlohmann::json{{"screen_class", "game.scene"}, {"screen_name", "MainMenu"}}));
  EXPECT_EQ(lines[1]["params"],
            (nlohmann::json{{"screen_class", "game.scene"}, {"screen_name", "Shop"}, {"tab", "gems"}}));
  EXPECT_TRUE(log.Contains("a screen event without"));
}

// With factor 4 about 400 / 4 = 100 sessions are expected, with a standard deviation near 9, so 70
// to 130 leaves more than three deviations on either side. Factors 0 and 1 both keep every
// session.
TEST_F(RemoteSink, ScreenViewsAreKeptForAboutOneSessionInTheFactor) {
  struct Row {
    int factor;
    int minKept, maxKept;  // of 400 sessions
  };
  // clang-format off
  const Row rows[] = {
    {0, 400, 400},
    {1, 400, 400},
    {4,  70, 130},
  };
  // clang-format on
  for (const Row& row : rows) {
    int kept = 0;
    for (std::uint32_t session = 0; session < 400; ++session) {
      // Seeding with the session number before the draw makes the 400 outcomes the same on every
      // run.
      Engine::Random::InitState(session);
      AnalyticsRemoteSink::ReduceScreenViewEventsByFactor(row.factor);
      kept += AnalyticsRemoteSink::collectScreenView() ? 1 : 0;
    }
    EXPECT_GE(kept, row.minKept) << row.factor;
    EXPECT_LE(kept, row.maxKept) << row.factor;
  }
}

TEST_F(RemoteSink, ASessionWithoutScreenViewsStillSendsOtherEvents) {
  // Tries seeds until one leaves screen views out. With a factor of 1000 nearly every seed does,
  // so the loop normally ends at once.
  for (std::uint32_t seed = 0;; ++seed) {
    Engine::Random::InitState(seed);
    AnalyticsRemoteSink::ReduceScreenViewEventsByFactor(1000);
    if (!AnalyticsRemoteSink::collectScreenView()) break;
  }
  // Would add a screen view line in a collecting session; here the single line expected below
  // belongs to LevelComplete alone.
  SwitchTo("MainMenu");
  AnalyticsManager::Log("LevelComplete", "level:2");
  const auto lines = AnalyticsLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["event"], "LevelComplete");
}

TEST_F(RemoteSink, SubscribingTwiceSendsEachEventOnce) {
  // The fixture's constructor has subscribed already, so a second handler would show up as two
  // lines for one event.
  AnalyticsRemoteSink::Subscribe();
  AnalyticsManager::Log("once", "x");
  EXPECT_EQ(AnalyticsLines().size(), 1u);
}

TEST(RemoteSinkUpload, EventsArePostedToTheEndpointThroughTheRuntimesHttpClient) {
  Engine::Testing::LoopbackHttpsServer server;
  std::mutex mutex;
  std::vector<std::string> bodies;
  server.Post("/collect", [&](const std::string& body) {
    // The handler and the test body share the list, so both hold the mutex while they touch it.
    std::lock_guard lock(mutex);
    bodies.push_back(body);
    return Engine::Testing::LoopbackHttpsServer::Response{};
  });
  server.Start();
  TestWorld world;
  LogCapture log;
  // The client has to accept the loopback server's certificate, and the endpoint has to be set,
  // before the first event is logged.
  Engine::Runtime::Current().GetSystem<Engine::HttpClient>().SetTrustedCertificates(server.CertificatePem());
  Engine::Sdk::SdkSettings::Current().analytics.endpoint = server.Url("/collect");
  AnalyticsRemoteSink::Subscribe();
  AnalyticsManager::Log("coins", Fields{{"total", std::int64_t{5'000'000'000}}});
  AnalyticsManager::Log("LogScreen", "Shop");
  // Uploads run in the background, so the bodies are complete only after this wait; on a timeout
  // the assertion ends the test before they are read.
  ASSERT_TRUE(Analytics::WaitForUploads(10.0f));
  std::lock_guard lock(mutex);
  ASSERT_EQ(bodies.size(), 2u) << "one post per event, in order";
  EXPECT_EQ(nlohmann::json::parse(bodies[0])["params"]["total"], 5'000'000'000);
  EXPECT_EQ(nlohmann::json::parse(bodies[1])["params"]["screen_name"], "Shop");
  EXPECT_EQ(AnalyticsLines().size(), 2u) << "the file has them too";
  EXPECT_FALSE(log.Contains("failed"));
}

}  // namespace
}  // namespace ORBEX::AnalyticsLog
