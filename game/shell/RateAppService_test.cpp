/*
 * Drives the review flow with configured error codes, using a fresh test world for each row of a
 * table. It then checks that the task completed, that the review counts as shown, how many pages
 * were opened and which warning was logged.
 */
#include "game/shell/RateAppService.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/sdk/ReviewManager.h"
#include "engine/sdk/SdkSettings.h"
#include "engine/testing/TestWorld.h"

using Game::Scripts::RateAppService;

// The review flow when the store package can request and launch it; otherwise the store page.
// Either way the review counts as shown from then on.
TEST(RateAppService, LaunchesTheReviewOrOpensTheStorePage) {
  // clang-format off
  struct Row { const char* name; int requestError; int launchError; int storePages; const char* warning; };
  // Error 0 means success. A launch happens only after a good request, so the third row keeps
  // request error 0 to reach launch error 5.
  const Row rows[] = {
      {"the review runs",        0, 0, 0, nullptr},
      {"the request fails",      2, 0, 1, "Android review failed: 2"},
      {"the launch fails",       0, 5, 1, "Android review launch failed: 5"},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Engine::Testing::TestWorld world;
    Engine::Testing::LogCapture log;
    auto& review = Engine::Sdk::SdkSettings::Current().review;
    review.requestErrorCode = row.requestError;
    review.launchErrorCode = row.launchError;
    // The preference must be absent at the start, or the check after the request would prove
    // nothing.
    EXPECT_FALSE(RateAppService::IsReviewShown());

    auto requesting = RateAppService::RequestReview();
    // The coroutine waits on the review operations, so the runtime has to run before completion
    // can be asserted.
    world.runtime().RunFor(5);
    ASSERT_TRUE(requesting.IsCompletedSuccessfully());
    EXPECT_TRUE(RateAppService::IsReviewShown());
    EXPECT_EQ(static_cast<int>(Engine::Application::OpenedUrls().size()), row.storePages);
    if (row.storePages) {
      EXPECT_EQ(Engine::Application::OpenedUrls().front(), "market://details?id=com.orbex.towerclimb");
    }
    if (row.warning) {
      EXPECT_TRUE(log.Contains(row.warning));
    }
  }
}
