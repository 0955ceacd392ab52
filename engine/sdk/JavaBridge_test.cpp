/*
 * Drives the bridge through a simulated runtime and checks both what listeners receive and what is
 * logged. Listener answers need two waits: RunFor or Step advances game time until the action is
 * handed to the device thread, then the latch waits in real time until that thread has run it.
 * Settings are changed before the call that reads them. Each TestWorld brings its own runtime, and
 * with it a fresh registry and call record.
 */
#include "engine/sdk/JavaBridge.h"

#include <gtest/gtest.h>

#include <mutex>

#include "engine/sdk/JavaPlugins.h"
#include "engine/sdk/SdkSettings.h"
#include "engine/sdk/SdkTestLatch.h"
#include "engine/testing/TestWorld.h"

namespace Engine::Sdk {
namespace {

using Engine::Testing::LogCapture;
using Engine::Testing::TestWorld;
using Sdk::Testing::SdkTestLatch;

// Records "method(args)" for each listener call; `last` ends the wait.
struct RecordingListener : JavaProxy {
  RecordingListener(std::string interfaceName, std::string lastMethod)
      : JavaProxy(std::move(interfaceName)), last(std::move(lastMethod)) {}
  void Invoke(const std::string& method, const std::vector<JavaValue>& args) override {
    {
      // The device thread writes this list while the test thread may read it through Recorded().
      // The lock is released before the latch is signalled, so the entry is already stored when
      // the waiting test wakes up.
      std::lock_guard lock(mutex);
      std::string text = method;
      // Arguments follow the method name after a space, so a long argument of 1000 gives
      // "onBeginLoadAppUpdate 1000L".
      for (const auto& arg : args) text += " " + DescribeJavaValue(arg);
      calls.push_back(text);
    }
    // Only the awaited method signals, so a test expecting several calls wakes after the last one.
    // The flag passed on tells whether this call ran off the main thread.
    if (method == last) latch.Signal(!Runtime::Current().IsMainThread());
  }
  std::vector<std::string> Recorded() {
    std::lock_guard lock(mutex);
    return calls;
  }
  std::string last;
  std::mutex mutex;
  std::vector<std::string> calls;
  SdkTestLatch latch;
};

TEST(JavaBridge, ReviewPluginAnswersOffTheMainThread) {
  struct Case {
    bool succeeds;
    const char* expected;
  };
  for (const Case c : {Case{true, "onComplete"}, Case{false, "onFailed"}}) {
    SCOPED_TRACE(c.expected);
    TestWorld world;
    SdkSettings::Current().plugins.reviewSucceeds = c.succeeds;
    SdkSettings::Current().plugins.reviewLatency = 1.0f;
    auto listener = std::make_shared<RecordingListener>("com.orbexplugins.review.AppReviewListener", c.expected);
    ASSERT_TRUE(JavaBridge::CallStatic(kReviewBridgeClass, "launch", {listener}));
    // 0.9 s is short of the 1 s latency, so nothing may have arrived; the next 0.2 s brings the
    // total to 1.1 s and passes it.
    world.runtime().RunFor(0.9f);
    EXPECT_TRUE(listener->Recorded().empty()) << "the sheet takes its time";
    world.runtime().RunFor(0.2f);
    ASSERT_TRUE(listener->latch.WaitFor());
    EXPECT_TRUE(listener->latch.AllOffMainThread());
    EXPECT_EQ(listener->Recorded(), std::vector<std::string>{c.expected});
  }
}

// Covers three outcomes: no update, a complete download, and a download that fails after its first
// progress report.
TEST(JavaBridge, UpdatePluginReportsSkipOrADownload) {
  {
    TestWorld world;
    auto listener = std::make_shared<RecordingListener>("com.orbexplugins.appupdate.AppUpdateListener",
                                                        "onSkippedAppUpdate");
    ASSERT_TRUE(JavaBridge::CallStatic(kUpdateBridgeClass, "check", {listener}));
    // Without an update the answer has no delay, so one step is enough to hand it over.
    world.runtime().Step();
    ASSERT_TRUE(listener->latch.WaitFor());
    EXPECT_EQ(listener->Recorded(), std::vector<std::string>{"onSkippedAppUpdate"});
  }
  TestWorld world;
  auto& plugins = SdkSettings::Current().plugins;
  plugins.updateAvailable = true;
  plugins.updateBytes = 1000;
  plugins.updateProgressSteps = 2;
  plugins.updateStepSeconds = 0.5f;
  auto listener = std::make_shared<RecordingListener>("com.orbexplugins.appupdate.AppUpdateListener",
                                                      "onSkippedAppUpdate");
  ASSERT_TRUE(JavaBridge::CallStatic(kUpdateBridgeClass, "check", {listener}));
  // With two steps of 0.5 s, the start is due at 0 s, progress at 0.5 s and 1.0 s, and the closing
  // call at 1.5 s, all within these 2 s.
  world.runtime().RunFor(2.0f);
  ASSERT_TRUE(listener->latch.WaitFor());
  EXPECT_TRUE(listener->latch.AllOffMainThread());
  EXPECT_EQ(listener->Recorded(),
            (std::vector<std::string>{"onBeginLoadAppUpdate 1000L", "onLoadProgressAppUpdated 500L",
                                      "onLoadProgressAppUpdated 1000L", "onSkippedAppUpdate"}));

  // The failing run reports 1000 / 2 = 500 bytes at 0.5 s and then fails, so 1 s of game time
  // covers it. It uses a new listener, since the first one already holds its four calls.
  plugins.updateDownloadFails = true;
  auto failing = std::make_shared<RecordingListener>("com.orbexplugins.appupdate.AppUpdateListener",
                                                     "onFailedAppUpdate");
  ASSERT_TRUE(JavaBridge::CallStatic(kUpdateBridgeClass, "check", {failing}));
  world.runtime().RunFor(1.0f);
  ASSERT_TRUE(failing->latch.WaitFor());
  EXPECT_EQ(failing->Recorded(), (std::vector<std::string>{"onBeginLoadAppUpdate 1000L",
                                                           "onLoadProgressAppUpdated 500L", "onFailedAppUpdate"}));
}

TEST(JavaBridge, VibrationCallsAreRecorded) {
  TestWorld world;
  EXPECT_TRUE(JavaBridge::CallStatic(kVibrationClass, "Vibrate", {std::int64_t{200}}));
  EXPECT_TRUE(JavaBridge::CallStatic(kVibrationClass, "VibratePattern", {std::vector<std::int64_t>{0, 100, 50, 100}}));
  EXPECT_TRUE(JavaBridge::CallStatic(kVibrationClass, "Stop", {}));
  LogCapture logs;
  // A string does not fit Vibrate, so the class refuses it and the bridge logs the call with its
  // arguments.
  EXPECT_FALSE(JavaBridge::CallStatic(kVibrationClass, "Vibrate", {std::string("long")}));
  EXPECT_TRUE(logs.Contains("no static method matches com.orbexplugins.nativevibration.Vibration.Vibrate(\"long\")"));

  const auto patterns = JavaBridge::CallsTo(kVibrationClass, "VibratePattern");
  ASSERT_EQ(patterns.size(), 1u);
  EXPECT_EQ(std::get<std::vector<std::int64_t>>(patterns[0].args[0]), (std::vector<std::int64_t>{0, 100, 50, 100}));
  std::vector<std::string> order;
  // A call without arguments is shown with an empty value, hence "Stop null". The refused Vibrate
  // is listed too, because recording comes before the class judges the arguments.
  for (const auto& call : JavaBridge::Calls())
    order.push_back(call.method + " " + DescribeJavaValue(call.args.empty() ? JavaValue{} : call.args[0]));
  EXPECT_EQ(order, (std::vector<std::string>{"Vibrate 200L", "VibratePattern [0, 100, 50, 100]", "Stop null",
                                             "Vibrate \"long\""}));
}

// Follows the chain a caller needs: read the US locale, get the default locale, then ask the
// default one for its language name with US as the argument.
TEST(JavaBridge, DeviceLocaleComesFromTheSettings) {
  TestWorld world;
  SdkSettings::Current().plugins.deviceLanguage = "Russian";
  JavaValue us, locale, language;
  ASSERT_TRUE(JavaBridge::GetStatic(kLocaleClass, "US", us));
  ASSERT_TRUE(JavaBridge::CallStatic(kLocaleClass, "getDefault", {}, locale));
  ASSERT_TRUE(JavaBridge::Call(std::get<std::shared_ptr<JavaObject>>(locale), "getDisplayLanguage", {us}, language));
  EXPECT_EQ(std::get<std::string>(language), "Russian");
}

// Each case must fail with its own log text. The platform is checked before the class, so the
// desktop and iPhone cases fail although the vibration class is registered.
TEST(JavaBridge, RefusalsAreLogged) {
  struct Case {
    const char* name;
    RuntimePlatform platform;
    const char* className;
    const char* method;
    const char* logged;
  };
  const Case cases[] = {
      {"desktop platform", RuntimePlatform::LinuxPlayer, kVibrationClass, "Stop", "exists only on Android"},
      {"iPhone", RuntimePlatform::IPhonePlayer, kVibrationClass, "Stop", "exists only on Android"},
      {"unknown class", RuntimePlatform::Android, "com.example.Missing", "Stop",
       "class not found: com.example.Missing"},
      {"unknown method", RuntimePlatform::Android, kReviewBridgeClass, "open", "no static method matches"},
      {"launch without a listener", RuntimePlatform::Android, kReviewBridgeClass, "launch", "no static method matches"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RuntimeOptions options;
    options.application.platform = c.platform;
    TestWorld world(options);
    LogCapture logs;
    // HasClass looks only at the platform and the class name, so it stays true for the two cases
    // where just the method or its arguments are wrong.
    EXPECT_EQ(JavaBridge::HasClass(c.className),
              c.platform == RuntimePlatform::Android && std::string(c.name) != "unknown class");
    EXPECT_FALSE(JavaBridge::CallStatic(c.className, c.method, {}));
    EXPECT_TRUE(logs.Contains(c.logged));
  }
}

TEST(JavaBridge, AThrowingListenerIsLogged) {
  struct Throwing : JavaProxy {
    Throwing() : JavaProxy("com.orbexplugins.review.AppReviewListener") {}
    void Invoke(const std::string&, const std::vector<JavaValue>&) override {
      // Signalled before the throw, as nothing after it would run. The latch therefore proves only
      // that the listener was entered, not that the log line has been written.
      latch.Signal(true);
      throw std::runtime_error("listener broke");
    }
    SdkTestLatch latch;
  };
  // Created outside the world's block so it is still capturing while the runtime shuts down.
  LogCapture logs;
  {
    TestWorld world;
    auto listener = std::make_shared<Throwing>();
    ASSERT_TRUE(JavaBridge::CallStatic(kReviewBridgeClass, "launch", {listener}));
    world.runtime().RunFor(1.1f);
    ASSERT_TRUE(listener->latch.WaitFor());
  }  // the runtime's end joins the device thread, so its log line is in
  EXPECT_TRUE(logs.Contains("AppReviewListener.onComplete threw: listener broke"));
}

}  // namespace
}  // namespace Engine::Sdk
