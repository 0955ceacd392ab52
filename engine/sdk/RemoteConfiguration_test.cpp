/*
 * Exercises remote configuration end to end inside a test world, with values in JSON files. Two
 * clocks are involved: game time, which the tests advance to pass the fetch latency, and the
 * worker thread's own time, for which a latch is awaited. The fixture supplies a world, a latch
 * and a values file; the failure table builds a world for each case.
 */
#include "engine/sdk/RemoteConfiguration.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/sdk/SdkSettings.h"
#include "engine/sdk/SdkTestLatch.h"
#include "engine/testing/TestWorld.h"

namespace Engine::Sdk {
namespace {

using Engine::Testing::LogCapture;
using Engine::Testing::TestWorld;
using Sdk::Testing::SdkTestLatch;

class RemoteConfigurationTest : public ::testing::Test {
 protected:
  RemoteConfigurationTest() {
    SdkSettings::Current().remoteConfig.fetchLatency = 0.5f;
    world.WriteData("remote-config.json",
                    R"({"greeting":"привет","enabled":true,"factor":4,"ratio":0.25,"big":5000000000,
                        "nested":{"a":1},"nothing":null})");
  }
  // Fetches and waits for the worker's completion; the result is posted to the main thread.
  bool FetchAndWait(bool& activated) {
    RemoteConfiguration::FetchAndActivateAsync([this, &activated](bool result) {
      activated = result;
      // Signalled last, once activated is written, since the waiting test reads it next.
      latch.Signal(!Runtime::Current().IsMainThread());
    });
    // 0.6 s passes the 0.5 s latency, which hands the job to the worker; waiting before that would
    // block with nothing started.
    world.runtime().RunFor(0.6f);
    return latch.WaitFor();
  }

  TestWorld world;
  SdkTestLatch latch;
};

TEST_F(RemoteConfigurationTest, FetchedValuesReachTheMainThreadAFrameAfterTheWorkerCompletes) {
  RemoteConfiguration::SetDefaults({{"greeting", "hello"}, {"only_default", "d"}});
  EXPECT_EQ(RemoteConfiguration::GetValue("greeting").StringValue(), "hello");
  EXPECT_EQ(RemoteConfiguration::GetValue("greeting").Source(), RemoteConfigSource::Default);

  std::string seenOnMain;
  RemoteConfiguration::FetchAndActivateAsync([&](bool activated) {
    const bool offMain = !Runtime::Current().IsMainThread();
    // activated is copied because the completion's parameter is gone when the main thread runs
    // this.
    Runtime::Current().PostToMainThread([&, activated] {
      if (activated) seenOnMain = RemoteConfiguration::GetValue("greeting").StringValue();
    });
    latch.Signal(offMain);  // after the post, so the frame the test runs next delivers it
  });
  world.runtime().RunFor(0.4f);
  EXPECT_EQ(latch.Count(), 0) << "the fetch waits for its latency";
  world.runtime().RunFor(0.2f);
  ASSERT_TRUE(latch.WaitFor());
  EXPECT_TRUE(latch.AllOffMainThread());
  // The worker has finished, but the posted function waits for a frame; the Step below delivers
  // it.
  EXPECT_TRUE(seenOnMain.empty());
  world.runtime().Step();
  EXPECT_EQ(seenOnMain, "привет");
  EXPECT_EQ(RemoteConfiguration::GetValue("greeting").Source(), RemoteConfigSource::Remote);
  // Sorted, with greeting once although both sets hold it; only_default comes from the defaults,
  // and the key "nothing" is absent because its value is null.
  EXPECT_EQ(RemoteConfiguration::Keys(),
            (std::vector<std::string>{"big", "enabled", "factor", "greeting", "nested", "only_default", "ratio"}));
}

TEST_F(RemoteConfigurationTest, TypedReads) {
  bool activated = false;
  ASSERT_TRUE(FetchAndWait(activated));
  ASSERT_TRUE(activated);
  struct Case {
    const char* key;
    bool isBool, isLong, isDouble;
    bool b;
    std::int64_t l;
    double d;
  };
  // factor is no boolean, since of the numbers only 1 and 0 count; ratio stops the integer parse
  // at its point; big does not fit in 32 bits, so it shows that the 64-bit range is kept.
  const Case cases[] = {
      {"enabled", true, false, false, true, 0, 0},
      {"factor", false, true, true, false, 4, 4},
      {"ratio", false, false, true, false, 0, 0.25},
      {"big", false, true, true, false, 5'000'000'000, 5e9},
      {"greeting", false, false, false, false, 0, 0},
      {"missing", true, false, false, false, 0, 0},  // no key: an empty static value reads as false
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const RemoteConfigValue value = RemoteConfiguration::GetValue(c.key);
    bool b = false;
    std::int64_t l = 0;
    double d = 0;
    EXPECT_EQ(value.TryGetBool(b), c.isBool);
    EXPECT_EQ(value.TryGetLong(l), c.isLong);
    EXPECT_EQ(value.TryGetDouble(d), c.isDouble);
    if (c.isBool) {
      EXPECT_EQ(b, c.b);
    }
    if (c.isLong) {
      EXPECT_EQ(l, c.l);
    }
    if (c.isDouble) {
      EXPECT_DOUBLE_EQ(d, c.d);
    }
  }
  EXPECT_EQ(RemoteConfiguration::GetValue("nested").StringValue(), R"({"a":1})");
  EXPECT_EQ(RemoteConfiguration::GetValue("missing").Source(), RemoteConfigSource::Static);
}

TEST_F(RemoteConfigurationTest, TheProfileFileWinsOverTheDataFile) {
  std::ofstream(world.ProfileDir() / "remote-config.json") << R"({"factor":9})";
  bool activated = false;
  ASSERT_TRUE(FetchAndWait(activated));
  // Both folders hold the file; 9 shows that the profile copy was read and not the 4 in data.
  EXPECT_EQ(RemoteConfiguration::GetValue("factor").StringValue(), "9");
}

// Each case starts from a valid file with factor 4 and then spoils one thing, so reading the
// default 1 at the end shows that nothing was activated.
TEST(RemoteConfigurationFailure, FailuresKeepTheDefaults) {
  struct Case {
    const char* name;
    std::function<void(TestWorld&)> arrange;
    const char* logged;
  };
  const Case cases[] = {
      {"failure switch", [](TestWorld&) { RemoteConfiguration::SetFailFetches(true); }, "fetch failure switched on"},
      {"malformed file", [](TestWorld& w) { w.WriteData("remote-config.json", "{\"factor\": 4"); },
       "not a JSON object"},
      {"not an object", [](TestWorld& w) { w.WriteData("remote-config.json", "[1,2]"); }, "not a JSON object"},
      {"no file", [](TestWorld&) { SdkSettings::Current().remoteConfig.file = "absent.json"; }, "no values file"},
      {"path leaves the folders", [](TestWorld&) { SdkSettings::Current().remoteConfig.file = "../secret.json"; },
       "must be a relative path"},
      {"absolute path", [](TestWorld&) { SdkSettings::Current().remoteConfig.file = "/etc/passwd"; },
       "must be a relative path"},
      {"not an http address", [](TestWorld&) { SdkSettings::Current().remoteConfig.url = "file:///etc/passwd"; },
       "not an http(s) address"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld local;
    // With no latency a single Step is enough to start the fetch.
    SdkSettings::Current().remoteConfig.fetchLatency = 0;
    local.WriteData("remote-config.json", R"({"factor":4})");
    LogCapture logs;
    c.arrange(local);
    RemoteConfiguration::SetDefaults({{"factor", "1"}});
    SdkTestLatch done;
    // Starts true so that the expected false can only come from the completion.
    bool activated = true;
    RemoteConfiguration::FetchAndActivateAsync([&](bool result) {
      activated = result;
      done.Signal(true);
    });
    local.runtime().Step();
    ASSERT_TRUE(done.WaitFor());
    EXPECT_FALSE(activated);
    EXPECT_EQ(RemoteConfiguration::GetValue("factor").StringValue(), "1");
    EXPECT_TRUE(logs.Contains(c.logged));
  }
}

TEST_F(RemoteConfigurationTest, ActivateUsesTheValuesFetchedInAnEarlierSession) {
  bool activated = false;
  { std::ofstream(world.ProfileDir() / "remote-config.fetched.json") << R"({"factor":"7"})"; }
  // Separate latches, so the second wait cannot be met by the first signal.
  SdkTestLatch first, second;
  // The kept file has to be on disk by now: the state reads it once, when it is built, and this is
  // the first call in the test to need the state. No game time has to run, as activation goes
  // straight to the worker.
  RemoteConfiguration::ActivateAsync([&](bool result) {
    activated = result;
    first.Signal(true);
  });
  ASSERT_TRUE(first.WaitFor());
  EXPECT_TRUE(activated);
  EXPECT_EQ(RemoteConfiguration::GetValue("factor").StringValue(), "7");
  RemoteConfiguration::ActivateAsync([&](bool result) {
    activated = result;
    second.Signal(true);
  });
  ASSERT_TRUE(second.WaitFor());
  EXPECT_FALSE(activated) << "nothing new to activate";

  ASSERT_TRUE(FetchAndWait(activated));
  std::ifstream kept(RemoteConfiguration::FetchedValuesPath());
  std::string text((std::istreambuf_iterator<char>(kept)), {});
  // The data file's number 4 is saved as a string, and it replaces the 7 written above.
  EXPECT_NE(text.find("\"factor\": \"4\""), std::string::npos) << "a fetch is kept for the next session";
}

}  // namespace
}  // namespace Engine::Sdk
