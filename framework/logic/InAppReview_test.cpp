#include "framework/logic/InAppReview.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/sdk/JavaBridge.h"
#include "engine/testing/TestWorld.h"

using namespace ORBEX::Services;
using Engine::RuntimePlatform;

namespace {

// The review plug-in answering at once on the calling thread, so the test needs no waits.
class ReviewBridgeAnsweringAtOnce final : public Engine::Sdk::JavaClass {
 public:
  explicit ReviewBridgeAnsweringAtOnce(bool shows) : _shows(shows) {}
  bool CallStatic(const std::string& method, const std::vector<Engine::Sdk::JavaValue>& args,
                  Engine::Sdk::JavaValue&) override {
    if (method != "launch" || args.size() != 1) return false;
    auto listener = std::get<std::shared_ptr<Engine::Sdk::JavaProxy>>(args[0]);
    listener->Invoke(_shows ? "onComplete" : "onFailed", {});
    return true;
  }

 private:
  bool _shows;
};

}  // namespace

// The review sheet when the plug-in shows it; otherwise the store page, once; the callback
// once in every case, on the main thread's next frame (at once in the editor).
TEST(InAppReview, ShowsTheSheetOrFallsBackToTheStorePageAndCallsBackOnce) {
  // clang-format off
  struct Row { const char* name; RuntimePlatform platform; bool sheetShows; int storePages; const char* logged; };
  const Row rows[] = {
      {"the sheet shows",       RuntimePlatform::Android,     true,  0, nullptr},
      {"the sheet fails",       RuntimePlatform::Android,     false, 1, nullptr},
      {"no plug-in on desktop", RuntimePlatform::LinuxPlayer, true,  0, "Launch In-App review failed"},
      {"the editor",            RuntimePlatform::Editor,      true,  0, "Open URL: "},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Engine::RuntimeOptions options;
    options.application.platform = row.platform;
    Engine::Testing::TestWorld world(options);
    Engine::Testing::LogCapture log;
    Engine::Sdk::JavaBridge::RegisterClass(InAppReview::bridgeClass,
                                           std::make_shared<ReviewBridgeAnsweringAtOnce>(row.sheetShows));
    int calledBack = 0;
    InAppReview::Launch([&] { ++calledBack; });
    if (row.platform != RuntimePlatform::Editor) {
      EXPECT_EQ(calledBack, 0) << "not before the next frame";
    }
    world.runtime().RunFrames(2);
    EXPECT_EQ(calledBack, 1);
    EXPECT_EQ(static_cast<int>(Engine::Application::OpenedUrls().size()), row.storePages);
    if (row.storePages) {
      EXPECT_EQ(Engine::Application::OpenedUrls().front().rfind("market://details?id=", 0), 0u);
    }
    if (row.logged) {
      EXPECT_TRUE(log.Contains(row.logged));
    }
  }
}
