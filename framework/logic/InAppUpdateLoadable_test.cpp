/*
 * Tests the update check at three levels: the loadable over a scripted platform, the Android
 * listener over a scripted Java class, and the start-up registration. Frames are stepped by hand
 * on a test world, so the 30-second time-out needs no real waiting. Callbacks that stand for the
 * device come from a separate thread, which is usually joined before the next check so that the
 * outcome is repeatable.
 */
#include "framework/logic/InAppUpdateLoadable.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "engine/sdk/JavaBridge.h"
#include "engine/sdk/JavaPlugins.h"
#include "engine/testing/TestWorld.h"
#include "framework/core/SceneLoaderBase.h"
#include "framework/logic/InAppUpdateAndroid.h"

namespace {

using ORBEX::Services::InAppUpdate;
using ORBEX::Services::InAppUpdateLoadable;

// The update plug-in as the test scripts it: it remembers the loadable and does nothing else.
struct ScriptedPlatform : InAppUpdate::IPlatform {
  void CheckForUpdates(InAppUpdateLoadable& loadable) override {
    // Counted before the throw, so the test can see that a failing check was still attempted once.
    ++checks;
    if (fails) throw std::runtime_error("no plug-in");
    checked = &loadable;
  }
  bool fails = false;
  int checks = 0;
  InAppUpdateLoadable* checked = nullptr;
};

// Members are built in declaration order: the world comes first so that a runtime exists, and the
// enumerator comes last because it is made from the loadable, which needs the platform.
class InAppUpdateTest : public ::testing::Test {
 protected:
  // Steps the loadable as a transition does, once per frame; the frames it took to end, or -1.
  int StepUntilDone(int limitFrames) {
    for (int frame = 1; frame <= limitFrames; ++frame) {
      // MoveNext runs before the frame is stepped, so a loadable that is already done returns 1,
      // and -1 means that it was still waiting after limitFrames steps.
      if (!enumerator->MoveNext()) return frame;
      world.runtime().Step();
    }
    return -1;
  }
  Engine::Testing::TestWorld world;
  std::shared_ptr<ScriptedPlatform> platform = std::make_shared<ScriptedPlatform>();
  std::shared_ptr<InAppUpdateLoadable> loadable = std::make_shared<InAppUpdateLoadable>(platform);
  ORBEX::EnumeratorPtr enumerator = loadable->GetEnumerator();
};

TEST_F(InAppUpdateTest, EachWayTheUpdateStepEndsLetsTheTransitionGoOn) {
  // clang-format off
  const struct { const char* what; const char* answer; bool checkFails; } rows[] = {
    {"skipped", "skip", false},
    {"download failed", "fail", false},
    {"check threw", "", true},
  };
  // clang-format on
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // Each row needs a new platform, loadable and enumerator, because an ended loadable stays done
    // and the enumerator makes its check only on its first step.
    platform = std::make_shared<ScriptedPlatform>();
    platform->fails = row.checkFails;
    loadable = std::make_shared<InAppUpdateLoadable>(platform);
    enumerator = loadable->GetEnumerator();
    Engine::Testing::LogCapture log;
    // The check runs inside the first step. A throw there is caught and logged, and the same step
    // returns false; otherwise the step returns true and the wait begins.
    EXPECT_EQ(enumerator->MoveNext(), !row.checkFails);
    EXPECT_EQ(platform->checks, 1);
    if (row.checkFails) {
      EXPECT_TRUE(log.Contains("Check app version"));
      EXPECT_TRUE(loadable->isDone());
      continue;
    }
    EXPECT_TRUE(enumerator->MoveNext());
    std::thread device([&] {
      // The begin report alone must not end the wait; the skip or failure that follows it clears
      // the flag.
      loadable->onBeginLoadAppUpdate(1000);
      if (std::string(row.answer) == "skip") loadable->onSkippedAppUpdate();
      else loadable->onFailedAppUpdate();
    });
    // Joining first makes sure both reports have landed, so the very next step has to end.
    device.join();
    EXPECT_FALSE(enumerator->MoveNext());
    EXPECT_TRUE(loadable->isDone());
  }
}

TEST_F(InAppUpdateTest, ADownloadThatFallsSilentEndsTheWaitAfterTheTimeOut) {
  // At 60 frames per second, 30 s of silence is 1800 frames.
  const int silenceFrames = static_cast<int>(InAppUpdateLoadable::kSilenceTimeoutSeconds * 60);
  ASSERT_TRUE(enumerator->MoveNext());
  loadable->onBeginLoadAppUpdate(2048);
  // Reports keep the wait going past the time-out...
  for (int report = 1; report <= 3; ++report) {
    // Each round waits 1740 frames, 60 short of the limit. The three rounds add up to 5220 frames,
    // or 87 s, so the wait survives only if every report restarts the clock.
    EXPECT_EQ(StepUntilDone(silenceFrames - 60), -1) << report;
    loadable->onLoadProgressAppUpdated(512 * report);
  }
  // The last report was 512 * 3 = 1536 bytes of 2048, which is 0.75, or 1.5 of 2 Kb.
  EXPECT_FLOAT_EQ(loadable->progress(), 0.75f);
  EXPECT_EQ(loadable->GetProgressBytesString(), "1.5/2 Kb");
  // ...and silence ends it.
  Engine::Testing::LogCapture log;
  // The limit of 1920 frames leaves room for the time-out to fire, since -1 would fail the next
  // check. The lower bound of 1795 allows a few frames of rounding in the clock.
  const int frames = StepUntilDone(silenceFrames + 120);
  EXPECT_GT(frames, silenceFrames - 5);
  EXPECT_TRUE(loadable->isDone());
  EXPECT_TRUE(log.Contains("no word from the update"));
}

TEST_F(InAppUpdateTest, ProgressBeforeTheSizeIsKnownDoesNotDivideByZero) {
  ASSERT_TRUE(enumerator->MoveNext());
  // No begin report came, so the total is still 0 and the fraction must stay 0 for the 100 bytes
  // loaded.
  loadable->onLoadProgressAppUpdated(100);
  EXPECT_FLOAT_EQ(loadable->progress(), 0.0f);
  EXPECT_EQ(loadable->identifier(), "Update application version");
  EXPECT_FALSE(loadable->isDone());
  // Dispose ends the update without any word from the platform.
  loadable->Dispose();
  EXPECT_TRUE(loadable->isDone());
}

// The plug-in writes the progress from its thread while the loader reads it every frame.
TEST_F(InAppUpdateTest, ProgressWrittenFromThePluginsThreadIsReadWhole) {
  ASSERT_TRUE(enumerator->MoveNext());
  loadable->onBeginLoadAppUpdate(1 << 20);
  std::thread device([&] {
    // The reports alternate between a half and a quarter of the 1 Mb total, so the two valid texts
    // differ in length and a half-written string would match neither.
    for (int i = 0; i < 20000; ++i) loadable->onLoadProgressAppUpdated(i % 2 ? 1 << 19 : 1 << 18);
  });
  bool allWhole = true;
  for (int i = 0; i < 20000; ++i) {
    const std::string text = loadable->GetProgressBytesString();
    // The initial "..." is valid too, because the reader may run before the first progress report.
    allWhole = allWhole && (text == "..." || text == "0.5/1 Mb" || text == "0.25/1 Mb");
  }
  device.join();
  EXPECT_TRUE(allWhole);
}

// The update plug-in held by the test: it keeps the listener, and the test answers from
// another thread as the device does.
class ScriptedUpdateBridge : public Engine::Sdk::JavaClass {
 public:
  bool CallStatic(const std::string& method, const std::vector<Engine::Sdk::JavaValue>& args,
                  Engine::Sdk::JavaValue&) override {
    if (method != "check" || args.size() != 1) return false;
    // Keeping the shared pointer keeps the listener alive between answers, as the real plug-in
    // does. std::get throws if the argument is not a proxy.
    listener = std::get<std::shared_ptr<Engine::Sdk::JavaProxy>>(args[0]);
    return true;
  }
  void Answer(const std::string& method, std::vector<Engine::Sdk::JavaValue> args = {}) {
    std::thread device([&] { listener->Invoke(method, args); });
    // The join means the callback has fully run when Answer returns, so the test can check its
    // effect at once.
    device.join();
  }
  std::shared_ptr<Engine::Sdk::JavaProxy> listener;
};

TEST(InAppUpdateAndroid, ThePluginsCallbacksReachTheLoadableAndAFailedDownloadEndsTheWait) {
  Engine::Testing::TestWorld world;
  auto bridge = std::make_shared<ScriptedUpdateBridge>();
  // The class has to be registered before the first step, since that step makes the static call.
  Engine::Sdk::JavaBridge::RegisterClass(Engine::Sdk::kUpdateBridgeClass, bridge);
  auto loadable = std::make_shared<InAppUpdateLoadable>(std::make_shared<ORBEX::Services::InAppUpdateAndroid>());
  auto steps = loadable->GetEnumerator();
  ASSERT_TRUE(steps->MoveNext());
  ASSERT_TRUE(bridge->listener);
  EXPECT_EQ(bridge->listener->InterfaceName(), "com.orbexplugins.appupdate.AppUpdateListener");
  bridge->Answer("onBeginLoadAppUpdate", {std::int64_t{4000}});
  bridge->Answer("onLoadProgressAppUpdated", {std::int64_t{1000}});
  // 1000 of 4000 bytes gives 0.25, which shows that both integer arguments passed through Invoke.
  EXPECT_FLOAT_EQ(loadable->progress(), 0.25f);
  EXPECT_TRUE(steps->MoveNext());
  bridge->Answer("onFailedAppUpdate");
  EXPECT_FALSE(steps->MoveNext());
}

TEST(InAppUpdateAndroid, WithoutThePluginTheCheckFailsAndTheTransitionGoesOn) {
  Engine::RuntimeOptions options;
  options.application.platform = Engine::RuntimePlatform::LinuxPlayer;
  Engine::Testing::TestWorld world(options);
  Engine::Testing::LogCapture log;
  auto loadable = std::make_shared<InAppUpdateLoadable>(std::make_shared<ORBEX::Services::InAppUpdateAndroid>());
  // One step is enough: the check throws, the loadable logs it and ends, and MoveNext returns
  // false at once.
  EXPECT_FALSE(loadable->GetEnumerator()->MoveNext());
  EXPECT_TRUE(log.Contains("Check app version"));
}

}  // namespace

namespace {

bool UpdateRegistered() {
  // The loader's list may hold other loadables, so the update is recognised by its identifier.
  for (const auto& loadable : ORBEX::SceneManagement::SceneLoaderBase::Loadables())
    if (loadable->identifier() == InAppUpdateLoadable::kIdentifier) return true;
  return false;
}

// The check holds the first transition only in the game proper: on Android, on the real clock.
TEST(InAppUpdate, TheStartupHookRegistersTheCheckOnlyWhereThePluginCanAnswer) {
  // clang-format off
  const struct { Engine::RuntimePlatform platform; bool virtualClock; bool registered; } rows[] = {
    {Engine::RuntimePlatform::Android, false, true},
    {Engine::RuntimePlatform::Android, true, false},
    {Engine::RuntimePlatform::LinuxPlayer, false, false},
  };
  // clang-format on
  for (const auto& row : rows) {
    Engine::RuntimeOptions options;
    options.virtualClock = row.virtualClock;
    options.application.platform = row.platform;
    // A new world per row matters: the first row registers the loadable and the later rows expect
    // none, so they rely on the list starting without it.
    Engine::Testing::TestWorld world(options);
    InAppUpdate::Init();
    EXPECT_EQ(UpdateRegistered(), row.registered) << static_cast<int>(row.platform) << " " << row.virtualClock;
  }
}

}  // namespace
