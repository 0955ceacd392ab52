/*
 * Checks a review attempt from launch to callback, with a scripted bridge in place of the plug-in
 * and once with no bridge at all. The tests launch, let the bridge answer, run frames and then
 * look at the callback count, the pending flag, the panel and the opened addresses.
 */
#include "framework/logic/InAppReview.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/sdk/JavaBridge.h"
#include "engine/sdk/JavaPlugins.h"
#include "framework/core/ConstSettings.h"
#include "framework/core/PanelTestFixture.h"
#include "framework/core/WarningPanel.h"
#include "framework/logic/ScriptedReviewBridge.h"

namespace {

using Engine::Sdk::JavaBridge;
using ORBEX::WarningPanel;
using ORBEX::Services::InAppReview;

using ORBEX::Testing::ScriptedReviewBridge;

class InAppReviewTest : public ORBEX::Testing::PanelTestFixture {
 protected:
  void SetUp() override {
    PanelTestFixture::SetUp();
    // Registered after the base SetUp, under the class name by which the launch looks for its
    // bridge.
    JavaBridge::RegisterClass(Engine::Sdk::kReviewBridgeClass, bridge);
  }
  std::shared_ptr<ScriptedReviewBridge> bridge = std::make_shared<ScriptedReviewBridge>();
  int completions = 0;
};

TEST_F(InAppReviewTest, TheSheetsAnswerIsHandledOnTheMainThreadAndAFailureOpensTheStorePage) {
  // clang-format off
  const struct { const char* answer; bool opensStorePage; } rows[] = {
    {"onComplete", false},
    {"onFailed", true},
  };
  // clang-format on
  for (const auto& row : rows) {
    SCOPED_TRACE(row.answer);
    // Opened addresses pile up over the rows, so each row compares only those added after this
    // count.
    const auto openedBefore = Engine::Application::OpenedUrls().size();
    ASSERT_TRUE(InAppReview::Launch([this] { ++completions; }));
    EXPECT_TRUE(InAppReview::IsPending());
    Frames(1);
    EXPECT_TRUE(WarningPanel::IsShown());  // please wait while the sheet comes up
    bridge->Answer(row.answer);
    EXPECT_EQ(completions, 0) << "nothing runs on the plug-in's thread";
    Frames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(InAppReview::IsPending());
    const std::vector<std::string> opened(Engine::Application::OpenedUrls().begin() + openedBefore,
                                          Engine::Application::OpenedUrls().end());
    EXPECT_EQ(opened, row.opensStorePage ? std::vector<std::string>{ORBEX::ConstSettings::GetApplicationMarketURL()}
                                         : std::vector<std::string>{});
    // Gives the panel time to close; it is not expected to be gone in the frame that runs the
    // callback.
    RunFor(1.0f);
    EXPECT_FALSE(WarningPanel::IsShown());
    completions = 0;
  }
}

TEST_F(InAppReviewTest, ALaunchWhileOneIsPendingIsIgnored) {
  ASSERT_TRUE(InAppReview::Launch([this] { ++completions; }));
  // Adds 10 where the first callback adds 1, so a wrongly run second callback would show as a
  // total of 10 or 11.
  EXPECT_FALSE(InAppReview::Launch([this] { completions += 10; }));
  EXPECT_EQ(bridge->listeners.size(), 1u);
  bridge->Answer("onComplete");
  Frames(2);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(InAppReview::Launch());  // the next tap after the sheet is a new review
  EXPECT_EQ(bridge->listeners.size(), 2u);
}

// Uses no fixture, so no bridge is registered, and a player platform, so the editor shortcut is
// not taken. Launch still returns true: the failure is logged at once, while the store page and
// the callback wait for the frames stepped below.
TEST(InAppReview, WithoutTheBridgeTheStorePageOpensOnTheNextFrame) {
  Engine::RuntimeOptions options;
  options.application.platform = Engine::RuntimePlatform::LinuxPlayer;
  options.application.identifier = "com.example.climb";
  Engine::Testing::TestWorld world(options);
  Engine::Testing::LogCapture log;
  int completions = 0;
  ASSERT_TRUE(InAppReview::Launch([&] { ++completions; }));
  EXPECT_TRUE(log.Contains("Launch In-App review failed"));
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(Engine::Application::OpenedUrls().empty());
  world.runtime().Step();
  world.runtime().Step();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Engine::Application::OpenedUrls(), std::vector<std::string>{"market://details?id=com.example.climb"});
}

}  // namespace
