/*
 * Runs StoreRating once per table row and checks both of its results: the rating in the progress
 * record and the list of opened links. Each row builds its own world for one platform, so the rows
 * do not depend on their order.
 */
#include "game/gameplay/RateMeService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/testing/TestWorld.h"
#include "game/shell/PlayerProgress.h"
#include "game/shell/ProgressService.h"

namespace Game::Scripts::Infrastructure {
namespace {

using Engine::RuntimePlatform;

Engine::RuntimeOptions On(RuntimePlatform platform) {
  Engine::RuntimeOptions options;
  options.application.platform = platform;
  // This identifier comes back as the id in the expected Android link.
  options.application.identifier = "com.example.climb";
  return options;
}

// A rating is kept whatever it is; only a happy player (4 or 5 stars) is sent to a store, and
// always to the store of the platform the game runs on (none on the desktop players).
TEST(RateMeRating, KeepsEveryRatingAndSendsAHappyPlayerToThisPlatformsStore) {
  // The trackId, not the bundleId, is the number in the expected iOS link.
  const std::string iosRecord = R"({"trackId": "1234567", "bundleId": "com.example.climb"})";
  const std::string android =
      "market://details?id=com.example.climb&referrer=utm_source%3DOpenSelf%26utm_medium%3Dorbex_referral";
  // clang-format off
  const struct {
    const char* what;
    RuntimePlatform platform;
    int stars;
    std::vector<std::string> opened;
  } rows[] = {
    {"Android, 5 stars", RuntimePlatform::Android, 5, {android}},
    {"Android, 4 stars", RuntimePlatform::Android, 4, {android}},
    {"Android, 3 stars", RuntimePlatform::Android, 3, {}},
    {"Android, 1 star", RuntimePlatform::Android, 1, {}},
    {"iOS, 5 stars", RuntimePlatform::IPhonePlayer, 5, {"https://apps.apple.com/us/app/id1234567"}},
    {"Windows, 5 stars", RuntimePlatform::WindowsPlayer, 5, {}},
  };
  // clang-format on
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    Engine::Testing::TestWorld world(On(row.platform));
    Engine::Testing::LogCapture log;
    world.WriteData("resources/iOSAppStoreInfo.json", iosRecord);
    auto progress = std::make_shared<ProgressService>();
    // The record starts fresh, so the GameData checked below comes from this row.
    progress->SetProgress(std::make_shared<PlayerProgress>());
    // StoreRating needs only the progress service here: the null save service is skipped, and no
    // panel or timer takes part.
    RateMeService rateMe(progress, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);

    rateMe.StoreRating(row.stars);

    // An ASSERT, because the next lines dereference GameData.
    ASSERT_TRUE(progress->Progress()->GameData);
    EXPECT_TRUE(progress->Progress()->GameData->RateGame);
    EXPECT_EQ(progress->Progress()->GameData->RateGameStar, row.stars);
    // Compares the whole list, so an empty expectation also proves that nothing was opened.
    EXPECT_EQ(Engine::Application::OpenedUrls(), row.opened);
  }
}

}  // namespace
}  // namespace Game::Scripts::Infrastructure
