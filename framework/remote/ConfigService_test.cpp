/*
 * Tests remote configuration through the RemoteConfig front, with the platform deciding what lies
 * behind it. On Android the fixture writes a data file, slows the fetch down and steps frames
 * until the service is done; reads then give fetched values or the caller's default. On a desktop
 * the same kind of file is ignored, and reads and updates answer at once.
 */
#include "framework/remote/ConfigService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/sdk/SdkSettings.h"
#include "engine/testing/TestWorld.h"
#include "framework/core/NextFrameCall.h"

namespace ORBEX::RemoteServices {
namespace {

using Engine::Testing::TestWorld;
using Services::RemoteConfig;

Engine::RuntimeOptions OnPlatform(Engine::RuntimePlatform platform) {
  Engine::RuntimeOptions options;
  options.application.platform = platform;
  return options;
}

class RemoteConfigOnAPhone : public ::testing::Test {
 protected:
  // The world is already running on Android when this body starts, and the settings and data are
  // in place before a test first touches the service.
  RemoteConfigOnAPhone() {
    NextFrameCall::Add([] {});  // the main-thread queue's agent is up, as in the game
    world.runtime().Step();
    // Half a second keeps the fetch pending while a test adds callbacks and checks that nothing is
    // updated yet.
    Engine::Sdk::SdkSettings::Current().remoteConfig.fetchLatency = 0.5f;
    // "on" is a string that must read as a boolean, "big" does not fit 32 bits, and "table" is
    // JSON packed inside a string, hence the escaped quotes.
    world.WriteData("remote-config.json",
                    R"({"name":"tower","on":"true","factor":4,"big":5000000000,"table":"{\"a\":1,\"b\":[2]}"})");
  }
  // Runs frames until the cloud's worker has finished the fetch (bounded in real time).
  bool RunUntilDone() {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Stepping is part of the wait, not just a delay: the service posts its fetch to the main
    // thread, so without frames it would never be done. Yielding gives the worker time to run.
    while (!RemoteConfig::GetService()->isDone()) {
      if (std::chrono::steady_clock::now() > limit) return false;
      world.runtime().Step();
      std::this_thread::yield();
    }
    return true;
  }

  TestWorld world{OnPlatform(Engine::RuntimePlatform::Android)};
};

TEST_F(RemoteConfigOnAPhone, CallbacksWaitingForTheFetchRunOnTheMainThreadTheFrameAfterIt) {
  EXPECT_FALSE(RemoteConfig::IsUpdated()) << "asking does not start the service";
  std::vector<std::string> calls;
  RemoteConfig::Update(
      [&] { calls.push_back(Engine::Runtime::Current().IsMainThread() ? "first on main" : "first off main"); });
  RemoteConfig::Update([&] { calls.push_back("second"); });
  EXPECT_FALSE(RemoteConfig::IsUpdated());
  ASSERT_TRUE(RunUntilDone());
  EXPECT_TRUE(RemoteConfig::IsUpdated());
  // Being done only means that the callbacks are queued; this frame runs them, in the order they
  // were added.
  world.runtime().Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"first on main", "second"}));
  RemoteConfig::Update([&] { calls.push_back("late"); });
  EXPECT_EQ(calls.back(), "late") << "once done, a callback runs inside Update";
  // Further frames would expose a callback left in the queue, as the count would rise above three.
  world.runtime().RunFrames(3);
  EXPECT_EQ(calls.size(), 3u) << "each callback runs once";
}

TEST_F(RemoteConfigOnAPhone, ReadsGiveTheFetchedValuesOrTheCallersDefault) {
  ASSERT_TRUE(RunUntilDone());
  EXPECT_EQ(RemoteConfig::GetString("name", "x"), "tower");
  EXPECT_EQ(RemoteConfig::GetString("missing", "x"), "x");
  EXPECT_TRUE(RemoteConfig::GetBool("on", false));
  EXPECT_FALSE(RemoteConfig::GetBool("name", false)) << "not a boolean";
  EXPECT_EQ(RemoteConfig::GetInt("factor", 1), 4);
  // The service throws for 5,000,000,000, and the front turns that into the caller's 7.
  EXPECT_EQ(RemoteConfig::GetInt("big", 7), 7) << "beyond 32 bits";
  EXPECT_EQ(RemoteConfig::GetInt("missing", 7), 7);
  const RemoteConfig::Dictionary table = RemoteConfig::GetDictionary("table", {});
  EXPECT_EQ(table["a"], 1);
  EXPECT_EQ(table["b"][0], 2);
  EXPECT_TRUE(RemoteConfig::GetDictionary("name", RemoteConfig::Dictionary::object()).empty());
  // The third argument asks for the exception itself instead of the default.
  EXPECT_THROW(RemoteConfig::GetInt("missing", 7, true), std::exception);
}

TEST_F(RemoteConfigOnAPhone, AFailedFetchStillEndsInDoneWithDefaults) {
  // Set before Update() first reaches the service, so the only fetch fails. The data file says 4
  // for "factor", but the read below gives the default 1.
  Engine::Sdk::SdkSettings::Current().remoteConfig.failFetches = true;
  bool called = false;
  RemoteConfig::Update([&] { called = true; });
  ASSERT_TRUE(RunUntilDone());
  world.runtime().Step();
  EXPECT_TRUE(called);
  EXPECT_EQ(RemoteConfig::GetInt("factor", 1), 1);
}

TEST(RemoteConfigOnADesktop, EveryReadGivesItsDefaultAndUpdateCallsBackAtOnce) {
  TestWorld world(OnPlatform(Engine::RuntimePlatform::LinuxPlayer));
  world.WriteData("remote-config.json", R"({"factor":4})");
  EXPECT_EQ(RemoteConfig::GetInt("factor", 1), 1);
  EXPECT_EQ(RemoteConfig::GetString("factor", "d"), "d");
  // Throws although the file has the key, because the desktop never consults it.
  EXPECT_THROW(RemoteConfig::GetBool("factor", true, true), std::out_of_range);
  bool called = false;
  RemoteConfig::Update([&] { called = true; });
  EXPECT_TRUE(called);
  EXPECT_TRUE(RemoteConfig::IsUpdated());
}

}  // namespace
}  // namespace ORBEX::RemoteServices
