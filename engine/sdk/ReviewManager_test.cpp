/*
 * Drives the review flow on a test runtime: the settings script latencies and errors, then the
 * tests step frames until each operation finishes and check its code and the sheet.
 */
#include "engine/sdk/ReviewManager.h"

#include <gtest/gtest.h>

#include "engine/sdk/SdkSettings.h"
#include "engine/testing/TestWorld.h"

namespace Engine::Sdk {
namespace {

using Engine::Testing::TestWorld;

TEST(ReviewManager, PolledFlowWithScriptedErrors) {
  struct Case {
    const char* name;
    int requestError, launchError;
  };
  for (const Case c : {Case{"success", 0, 0}, Case{"request fails", 2, 0}, Case{"launch fails", 0, 4}}) {
    SCOPED_TRACE(c.name);
    // A new world per case, so settings and sheet state do not carry over from the previous one.
    TestWorld world;
    auto& settings = SdkSettings::Current().review;
    // Set before the request, which copies its error and latency when it is called.
    settings.requestErrorCode = c.requestError;
    settings.launchErrorCode = c.launchError;
    settings.requestLatency = 0.3f;
    settings.sheetSeconds = 2.0f;
    ReviewManager manager;
    auto request = manager.RequestReviewFlow();
    EXPECT_FALSE(request->IsDone());
    ASSERT_TRUE(world.runtime().RunUntil([&] { return request->IsDone(); }, 1.0f));
    EXPECT_EQ(request->Error(), c.requestError);
    if (c.requestError != 0) {
      EXPECT_EQ(request->GetResult(), nullptr);
      continue;
    }
    auto launch = manager.LaunchReviewFlow(request->GetResult());
    // One frame is enough for the zero-delay failure to arrive, while a successful launch still
    // has its 2 s sheet up.
    world.runtime().Step();
    EXPECT_EQ(ReviewManager::IsReviewSheetShown(), c.launchError == 0);
    ASSERT_TRUE(world.runtime().RunUntil([&] { return launch->IsDone(); }, 3.0f));
    EXPECT_EQ(launch->Error(), c.launchError);
    EXPECT_FALSE(ReviewManager::IsReviewSheetShown());
  }
}

TEST(ReviewManager, LaunchWithoutInformationIsAnInvalidRequest) {
  TestWorld world;
  ReviewManager manager;
  auto launch = manager.LaunchReviewFlow(nullptr);
  world.runtime().Step();
  ASSERT_TRUE(launch->IsDone());
  EXPECT_EQ(launch->Error(), 3);
  // The null check ends the launch before the counter is raised.
  EXPECT_EQ(ReviewManager::LaunchCount(), 0);
}

}  // namespace
}  // namespace Engine::Sdk
