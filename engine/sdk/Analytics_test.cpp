/*
 * Checks the event file, the limits and the uploads by logging events in a TestWorld and reading
 * back what was written or posted. Some upload tests swap in a transport that records bodies and
 * can hold or refuse posts; others use the real one. The real transport needs frames to run on the
 * main thread, so those tests step the runtime while they wait.
 */
#include "engine/sdk/Analytics.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/sdk/AnalyticsUploader.h"
#include "engine/sdk/IoHttpTransport.h"
#include "engine/sdk/SdkSettings.h"
#include "engine/testing/TestWorld.h"

namespace Engine::Sdk {
namespace {

using Testing::LogCapture;
using Testing::TestWorld;

// Parses strictly: a line that is not valid JSON throws and fails the test, so each caller also
// checks the file format.
std::vector<nlohmann::json> ReadLines() {
  std::vector<nlohmann::json> lines;
  std::ifstream file(Analytics::FilePath());
  for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

TEST(Analytics, EachEventIsOneTypedJsonLine) {
  TestWorld world;
  world.runtime().RunFrames(3);
  // 5,000,000,000 does not fit in 32 bits, so it shows that integers keep their full width.
  EXPECT_TRUE(
      Analytics::LogEvent("level_up",
                          {{"level", 3}, {"hero", "knight"}, {"time", 12.5}, {"coins", std::int64_t{5'000'000'000}}}));
  EXPECT_TRUE(Analytics::LogEvent(Analytics::EventScreenView, {{Analytics::ParameterScreenClass, "game.scene"},
                                                               {Analytics::ParameterScreenName, "Меню"}}));
  EXPECT_TRUE(Analytics::LogEvent("start"));
  const auto lines = ReadLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["event"], "level_up");
  // The stored type is checked as well as the value, since 3 and 3.0 compare equal in the JSON
  // library.
  EXPECT_TRUE(lines[0]["params"]["level"].is_number_integer());
  EXPECT_EQ(lines[0]["params"]["level"], 3);
  EXPECT_EQ(lines[0]["params"]["hero"], "knight");
  EXPECT_DOUBLE_EQ(lines[0]["params"]["time"].get<double>(), 12.5);
  EXPECT_EQ(lines[0]["params"]["coins"], 5'000'000'000);
  // Three frames ran before the first event.
  EXPECT_EQ(lines[0]["frame"], 3);
  EXPECT_EQ(lines[1]["event"], "screen_view");
  EXPECT_EQ(lines[1]["params"]["screen_name"], "Меню");
  EXPECT_TRUE(lines[2]["params"].empty());
}

TEST(Analytics, Limits) {
  TestWorld world;
  LogCapture logs;
  const std::string forty(40, 'e');
  EXPECT_TRUE(Analytics::LogEvent(forty));
  // 41 characters, one over the limit.
  EXPECT_FALSE(Analytics::LogEvent(forty + "e"));
  EXPECT_FALSE(Analytics::LogEvent(""));
  EXPECT_TRUE(logs.Contains("1 to 40 characters"));

  // Cyrillic letters are two bytes each: the limit counts characters, and the cut keeps them whole.
  std::string russian;
  for (int i = 0; i < 150; ++i) russian += "я";
  EXPECT_TRUE(Analytics::LogEvent("texts", {{"long", std::string(150, 'x')},
                                            {"exact", std::string(100, 'y')},
                                            {"russian", russian},
                                            {std::string(41, 'p'), "dropped"},
                                            {"", "dropped"},
                                            {"kept", 1}}));
  const auto lines = ReadLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], forty);
  const auto& params = lines[1]["params"];
  EXPECT_EQ(params["long"], std::string(100, 'x'));
  EXPECT_EQ(params["exact"], std::string(100, 'y'));
  EXPECT_EQ(Utf8Length(params["russian"].get<std::string>()), 100u);
  // Six parameters went in; the one with a 41-character name and the one with an empty name were
  // left out.
  EXPECT_EQ(params.size(), 4u);
  EXPECT_EQ(params["kept"], 1);
}

TEST(Analytics, InvalidUtf8NeverBreaksTheFile) {
  TestWorld world;
  // The bytes 0xFF and 0xFE never occur in UTF-8; written unchanged, they would make ReadLines
  // throw.
  EXPECT_TRUE(Analytics::LogEvent("bad_text", {{"value", std::string("ok\xff\xfe")}}));
  EXPECT_TRUE(Analytics::LogEvent("after"));
  const auto lines = ReadLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1]["event"], "after");
}

// Records posts; while held, posts wait, so the queue fills.
struct FakeTransport : HttpTransport {
  std::mutex mutex;
  std::condition_variable cv;
  bool held = false, fail = false;
  std::vector<std::string> bodies;

  bool Post(const std::string&, const std::string& body, const std::string&, float, std::string& error) override {
    std::unique_lock lock(mutex);
    // Waits while held, but goes on after 5 seconds so that a missing Release cannot block the
    // worker for good.
    cv.wait_for(lock, std::chrono::seconds(5), [this] { return !held; });
    if (fail) {
      error = "refused";
      return false;
    }
    bodies.push_back(body);
    return true;
  }
  bool Get(const std::string&, float, std::string&, std::string& error) override {
    error = "unused";
    return false;
  }
  void Release() {
    {
      std::lock_guard lock(mutex);
      held = false;
    }
    cv.notify_all();
  }
};

TEST(Analytics, PostsEachLineWhenAnEndpointIsConfigured) {
  TestWorld world;
  // The endpoint and the transport are set before the first event, because that event builds the
  // uploader with both.
  SdkSettings::Current().analytics.endpoint = "http://127.0.0.1:9/collect?key=secret";
  auto transport = std::make_shared<FakeTransport>();
  Analytics::SetTransport(transport);
  LogCapture logs;
  Analytics::LogEvent("one");
  Analytics::LogEvent("two", {{"n", 2}});
  ASSERT_TRUE(Analytics::WaitForUploads(5.0f));
  // Read without the lock: the uploader is idle, so its worker is not inside Post.
  ASSERT_EQ(transport->bodies.size(), 2u);
  EXPECT_EQ(nlohmann::json::parse(transport->bodies[1])["params"]["n"], 2);
  EXPECT_FALSE(logs.Contains("secret")) << "the endpoint's query is never logged";
}

TEST(AnalyticsUploader, BoundedQueueDropsTheOldest) {
  TestWorld world;
  LogCapture logs;
  auto transport = std::make_shared<FakeTransport>();
  // Held before the uploader exists, so posts wait while the queue is being filled.
  transport->held = true;
  AnalyticsUploader uploader("http://127.0.0.1:9/", 3, 1.0f, transport);
  uploader.Enqueue("first");  // may already be taken by the worker, held in its post
  for (int i = 0; i < 10; ++i) uploader.Enqueue("line" + std::to_string(i));
  EXPECT_LE(uploader.Queued(), 3u);
  transport->Release();
  ASSERT_TRUE(uploader.WaitUntilIdle(5.0f));
  ASSERT_GE(transport->bodies.size(), 3u);
  EXPECT_EQ(transport->bodies.back(), "line9");
  // Eleven lines went in and each ends up posted or dropped: 4 and 7, or 3 and 8 when the worker
  // took none before the release.
  EXPECT_EQ(uploader.Posted() + uploader.Dropped(), 11u);
  EXPECT_TRUE(logs.Contains("upload queue was full"));
}

TEST(AnalyticsUploader, FailedPostsAreLoggedAndTheFileStillHasTheEvent) {
  TestWorld world;
  LogCapture logs;
  // Nothing listens on port 1 of the loopback address: the real transport fails at once.
  SdkSettings::Current().analytics.endpoint = "http://127.0.0.1:1/collect";
  EXPECT_TRUE(Analytics::LogEvent("lost_post"));
  ASSERT_TRUE(Analytics::WaitForUploads(10.0f));
  // The message keeps the scheme, host and port; the path is left out of it.
  EXPECT_TRUE(logs.Contains("posting to http://127.0.0.1:1 failed"));
  EXPECT_EQ(ReadLines().size(), 1u);
}

TEST(HttpTransport, OnlyHttpAddressesAndRedaction) {
  EXPECT_TRUE(IsHttpUrl("https://a.example/x"));
  EXPECT_FALSE(IsHttpUrl("file:///etc/passwd"));
  EXPECT_FALSE(IsHttpUrl("ftp://a"));
  TestWorld world;
  LogCapture logs;
  IoHttpTransport http(world.runtime());
  std::string error;
  // The flag is atomic because both threads use it; posted and error are read only after the join.
  std::atomic<bool> finished{false};
  bool posted = true;
  // Post blocks its caller, so it runs on a second thread while this one steps the frames it
  // depends on.
  std::thread caller([&] {
    posted = http.Post("file:///etc/passwd", "", "text/plain", 1, error);
    finished = true;
  });
  for (int frame = 0; !finished && frame < 100000; ++frame) {
    world.runtime().Step();  // the request is sent and answered on the main thread
    std::this_thread::yield();
  }
  caller.join();
  EXPECT_FALSE(posted);
  EXPECT_FALSE(error.empty());
  // User name, password, path and query are removed; the port stays.
  EXPECT_EQ(RedactedUrl("https://user:pw@host.example:8080/p?key=1"), "https://host.example:8080");
}

}  // namespace
}  // namespace Engine::Sdk
