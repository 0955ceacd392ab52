/*
 * Checks the ad manager from the caller's side while there is no ad to show. Both tests build a
 * TestWorld first, because the shows deliver their outcome through its frames and the stored
 * networks are read from preferences. Counters raised by listeners and callbacks are compared
 * before and after the frames run.
 */
#include "framework/core/AdsManager.h"

#include <gtest/gtest.h>

#include "engine/scene/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "framework/core/AdsInterop.h"

using namespace ORBEX;

// With no ad to show, every show ends as a failed one on the next frame: the fail callback
// once (the success one never), and the closing event of its kind.
TEST(AdsManager, AShowThatCannotHappenClosesOnTheNextFrame) {
  Engine::Testing::TestWorld world;
  int rewardedClosed = 0, interstitialClosed = 0, failed = 0, succeeded = 0;
  AdsManager::OnRewardedClosed().Add([&] { ++rewardedClosed; });
  AdsManager::OnInterstitialClosed().Add([&] { ++interstitialClosed; });

  AdsManager::ShowRewardedAd([&] { ++succeeded; }, [&] { ++failed; });
  // Empty callbacks are allowed: this request calls nothing back but still counts as a closed
  // rewarded ad.
  AdsManager::ShowRewardedAd(nullptr, nullptr);
  EXPECT_FALSE(AdsManager::ShowRewardedVideoAd());
  AdsManager::ShowInterstitial();
  EXPECT_EQ(failed + rewardedClosed + interstitialClosed, 0) << "nothing before the next frame";
  world.runtime().RunFrames(3);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(succeeded, 0);
  // Two ShowRewardedAd calls and one ShowRewardedVideoAd call give three closings, while just one
  // of them had a fail callback to count.
  EXPECT_EQ(rewardedClosed, 3);
  EXPECT_EQ(interstitialClosed, 1);
}

TEST(AdsManager, ReportsTheEnabledKindsTheLastNetworksAndTheBannerPlace) {
  Engine::Testing::TestWorld world;
  ADS::Core::AdsInterop::SetSupportedAds(AdTypeFlags::Everything);
  ADS::Core::AdsInterop::SetEnabledAds(AdTypeFlags::Interstitial | AdTypeFlags::Rewarded);
  // clang-format off
  struct Row { AdTypeFlags asked; bool enabled; };
  // One missing kind makes the whole answer false, as Small does beside Interstitial; None asks
  // for nothing, so it holds.
  const Row rows[] = {
      {AdTypeFlags::Interstitial, true},
      {AdTypeFlags::Interstitial | AdTypeFlags::Rewarded, true},
      {AdTypeFlags::Interstitial | AdTypeFlags::Small, false},
      {AdTypeFlags::Small, false},
      {AdTypeFlags::None, true},
  };
  // clang-format on
  for (const Row& row : rows)
    EXPECT_EQ(AdsManager::IsAdsEnabled(row.asked), row.enabled) << static_cast<int>(row.asked);

  Engine::PlayerPrefs::SetString("LastActiveNetworkRewarded", "Mintegral(c-17)");
  EXPECT_EQ(AdsManager::GetInfoLastActiveAd(static_cast<int>(AdType::Rewarded)), "Mintegral(c-17)");
  EXPECT_EQ(AdsManager::GetInfoLastActiveAd(static_cast<int>(AdType::Interstitial)), "");
  // 7 is no AdType value, and it reads as empty instead of failing.
  EXPECT_EQ(AdsManager::GetInfoLastActiveAd(7), "");
  EXPECT_EQ(AdsManager::GetAdPos(), 3);
  AdsManager::ShowSmallBanner();
  EXPECT_TRUE(AdsManager::GetBannerVisible());
}
