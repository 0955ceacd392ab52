/*
 * Drives rewarded ads, interstitials, consent and the delayed start through a simulated SDK and
 * compares what was reported, and in what order. Record and the Note callbacks write names into
 * one shared list, so a single comparison covers manager events and caller callbacks together.
 * RunFor and RunFrames move the runtime forward, which makes it possible to look at the state
 * between a show call and its deferred failure. The list is cleared between phases, so each
 * expectation names only what happened since the last clear.
 */
#include "framework/ads/AdsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/PlayerPrefs.h"
#include "framework/ads/AdsTestFixture.h"

namespace ORBEX {
namespace {

using Engine::Sdk::AdMediation;
using Engine::Sdk::AdShowOutcome;
using Engine::Sdk::AdShowResult;
using Engine::Sdk::AdType;
using Events = std::vector<std::string>;
using ADS::Core::AdsInterop;

class AdsManagerTest : public Testing::AdsTestFixture {};

// One rewarded show from the call to the end of its ad, for each outcome of the SDK.
TEST_F(AdsManagerTest, RewardedShowsReportTheirOutcomeInOrder) {
  // One row of the table. The result is scripted only when started is true, so Watched in the
  // first row has no effect on the outcome.
  struct Case {
    const char* name;
    bool started;
    AdShowResult result;
    Events expected;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"before the start", false, AdShowResult::Watched, {"fail", "RewardedClosed", "hidden"}},
      {"reward then close", true, AdShowResult::Watched,
       {"visible", "RewardedShown", "success", "RewardedComplete", "RewardedClosed", "hidden"}},
      {"close without reward", true, AdShowResult::ClosedEarly,
       {"visible", "RewardedShown", "fail", "RewardedClosed", "hidden"}},
      {"failed show", true, AdShowResult::FailToShow,
       {"visible", "RewardedShown", "hidden", "fail", "RewardedClosed"}},
  };
  // clang-format on
  Record();
  // All rows share one world and one set of listeners. The row without a manager must stay first,
  // because once StartAds has run the manager remains for the later rows.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.started && !AdsManager::current()) StartAds();
    world.runtime().RunFor(2.0f);  // the previous show's ad has reloaded
    events.clear();
    if (c.started) AdMediation::ScriptShow(AdType::Rewarded, AdShowOutcome{c.result, 1.0f});
    AdsManager::ShowRewardedAd(Note("success"), Note("fail"));
    world.runtime().RunFor(3.0f);
    EXPECT_EQ(events, c.expected);
    EXPECT_FALSE(AdsInterop::isFullscreenAdVisible());
  }
}

TEST_F(AdsManagerTest, AnInterstitialThatCannotShowIsReportedClosedOnTheNextFrame) {
  Record();
  AdsManager::ShowInterstitial();
  // The failure is deferred, so nothing may reach the listeners while the caller is still inside
  // ShowInterstitial.
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(log.Contains("Show Interstitial failed: Ads Manager bridge not created"));
  RunFrames(1);
  EXPECT_EQ(events, (Events{"InterstitialClosed", "hidden"}));

  // The listeners from Record are still attached; calling it again would write every name twice.
  events.clear();
  StartAds();
  AdsManager::ShowInterstitial();
  // The fixture sets showLength to 3 s, so 4 s covers the ad from opening to closing.
  world.runtime().RunFor(4.0f);
  EXPECT_EQ(events, (Events{"visible", "InterstitialShown", "InterstitialClosed", "hidden"}));
  // rfind with position 0 can match only at the start, so this is a prefix test and the rest of
  // the stored text is left open.
  EXPECT_EQ(AdsManager::GetInfoLastActiveAd(AdType::Interstitial).rfind("StandInNetwork", 0), 0u);
}

// Callbacks given while an interstitial is up belong to no rewarded ad: they fail at once
// (next frame) and never fire for a later, unrelated rewarded ad.
TEST_F(AdsManagerTest, RewardCallbacksDuringAnInterstitialFailInsteadOfWaitingForALaterAd) {
  StartAds();
  ASSERT_TRUE(AdsManager::ShowInterstitial(false));
  // Recording starts after the interstitial was requested, so the comparison below sees only the
  // effects of the refused rewarded call. It expects the failure callback alone, with neither
  // RewardedClosed nor hidden.
  Record();
  EXPECT_FALSE(AdsManager::TryShowRewardedVideoAd(Note("early success"), Note("early fail"), false, false));
  RunFrames(1);
  EXPECT_EQ(events, (Events{"early fail"}));
  EXPECT_TRUE(AdsInterop::isFullscreenAdVisible()) << "the interstitial is still up";

  world.runtime().RunFor(4.0f);  // the interstitial closes, the rewarded ad reloads
  events.clear();
  AdsManager::ShowRewardedAd(Note("success"), Note("fail"));
  world.runtime().RunFor(4.0f);
  EXPECT_EQ(events, (Events{"visible", "RewardedShown", "success", "RewardedComplete", "RewardedClosed", "hidden"}));
}

// Record is not called here, so the list holds callback names only. The same success delegate is
// given twice and must run once, and the late failure callback must stay silent because the reward
// was earned.
TEST_F(AdsManagerTest, CallbacksGivenDuringARewardedAdJoinItOnce) {
  StartAds();
  auto success = Note("success");
  AdsManager::ShowRewardedAd(success, Note("fail"));
  RunFrames(1);
  EXPECT_TRUE(AdsManager::TryShowRewardedVideoAd(success, Note("late fail"), false, false));
  world.runtime().RunFor(4.0f);
  EXPECT_EQ(events, (Events{"success"}));
}

// A show that failed and one that succeeded in the same frame: the deferred failure is only
// the failed show's, and the ad of the successful show stays on screen with its callbacks.
class SameFrameShowsTest : public Testing::AdsTestFixture, public ::testing::WithParamInterface<AdType> {};

// The failing kind is requested first, so its deferred failure is still pending when the other
// kind's show succeeds. The next frame must deliver that failure without a hidden event, since an
// ad is up.
TEST_P(SameFrameShowsTest, ADeferredFailureLeavesTheShowThatSucceededAlone) {
  const AdType unfilled = GetParam();  // the kind that cannot load, so its show fails
  // The load result has to be scripted before StartAds, which runs long enough for the first loads
  // to finish.
  AdMediation::ScriptLoad(unfilled, {false});
  StartAds();
  ASSERT_FALSE(AdsManager::IsAdReady(unfilled));
  Record();
  if (unfilled == AdType::Interstitial) {
    AdsManager::ShowInterstitial();
    AdsManager::ShowRewardedAd(Note("success"), Note("fail"));
  } else {
    AdsManager::ShowRewardedAd(Note("success"), Note("fail"));
    AdsManager::ShowInterstitial();
  }
  // Drops whatever the two calls recorded, so the next comparison covers the following frame only.
  events.clear();
  RunFrames(1);
  const bool rewardedFailed = unfilled == AdType::Rewarded;
  const Events nextFrame = rewardedFailed ? Events{"fail", "RewardedClosed"} : Events{"InterstitialClosed"};
  EXPECT_EQ(events, nextFrame);
  EXPECT_TRUE(AdsInterop::isFullscreenAdVisible()) << "the successful show's ad is on screen";
  events.clear();
  world.runtime().RunFor(4.0f);
  // With Rewarded unfilled, the interstitial is the surviving ad and ends in InterstitialClosed,
  // then hidden. With Interstitial unfilled, the reward callback and its events come first.
  const Events afterwards = rewardedFailed ? Events{"InterstitialClosed", "hidden"}
                                           : Events{"success", "RewardedComplete", "RewardedClosed", "hidden"};
  EXPECT_EQ(events, afterwards);
}

// The generator names each instance after its ad kind instead of an index. GoogleTest needs these
// names to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(EitherKindFails, SameFrameShowsTest, ::testing::Values(AdType::Interstitial, AdType::Rewarded),
                         [](const auto& info) { return std::string(Engine::Sdk::AdTypeName(info.param)); });

TEST(AdsManagerConsent, TheTrackingFlagIsSetOnlyWithTheUsersConsent) {
  using Engine::Sdk::ConsentStatus;
  // clang-format off
  const std::vector<std::pair<ConsentStatus, std::string>> cases = {
      {ConsentStatus::Undefined, "0"},
      {ConsentStatus::Accepted, "1"},
      {ConsentStatus::Denied, "0"},
  };
  // clang-format on
  for (const auto& [status, expected] : cases) {
    SCOPED_TRACE(Engine::Sdk::ConsentStatusName(status));
    // A new world for each row keeps the manager and consent of one row from reaching the next.
    Engine::Testing::TestWorld local;
    // Consent is set before CreateManager because the extras are read straight after creation,
    // with no frame run in between.
    AdMediation::SetUserConsent(status);
    AdsManager::CreateManager();
    ASSERT_NE(AdsManager::current(), nullptr);
    const auto& extras = AdsManager::current()->MediationExtras();
    EXPECT_EQ(extras.at(AdsManager::advertiserTrackingExtra), expected);
    // Expected to be the same in all three rows: this option does not depend on consent, unlike
    // the tracking flag.
    EXPECT_EQ(extras.at(AdsManager::dataProcessingExtra), "LDU");
  }
}

TEST_F(AdsManagerTest, TheSdkStartsFiveSecondsOfGameTimeAfterTheFirstScene) {
  int initialized = 0;
  AdsManager::AddMediationInitialized([&](const Engine::Sdk::AdInitialConfiguration&) { ++initialized; });
  AdsManager::AwakeManager();
  world.runtime().RunFor(4.9f);
  EXPECT_EQ(AdsManager::current(), nullptr);
  EXPECT_FALSE(AdsManager::IsInterstitialReady());
  // 4.9 s plus 0.2 s makes 5.1 s, just past startDelaySeconds. The 2 s that follow cover the
  // fixture's 0.5 s of initialisation and 1 s of loading.
  world.runtime().RunFor(0.2f);
  ASSERT_NE(AdsManager::current(), nullptr);
  world.runtime().RunFor(2.0f);
  EXPECT_EQ(initialized, 1);
  EXPECT_TRUE(AdsManager::IsInterstitialReady());
  EXPECT_TRUE(AdsManager::IsRewardedReady());
  // A listener added after the start is still told once.
  AdsManager::AddMediationInitialized([&](const Engine::Sdk::AdInitialConfiguration&) { ++initialized; });
  RunFrames(1);
  EXPECT_EQ(initialized, 2);
  // Asking about no kind at all is expected to answer true once the manager runs.
  EXPECT_TRUE(AdsManager::IsAdsEnabled(AdTypeFlags::None));
}

}  // namespace
}  // namespace ORBEX
