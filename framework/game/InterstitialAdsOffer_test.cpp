/*
 * Runs real scene switches against the ad mediation and watches both the active scene and the ad
 * on screen. The first test checks that loading waits for the ad; the second walks a table of
 * situations in which an ad may or may not show. The table's rows share one world, so their order
 * matters.
 */
#include "framework/game/InterstitialAdsOffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "framework/ads/AdsTestFixture.h"
#include "framework/core/SceneLoaderBase.h"

namespace ORBEX::SceneManagement {
namespace {

using ADS::Core::AdsInterop;
using Engine::Sdk::AdMediation;

class GameAdOffersTest : public Testing::AdsTestFixture {
 protected:
  void SetUp() override {
    AdsTestFixture::SetUp();
    // An empty scene file is enough for LoadSceneNow to enter RateMeScene in the table below.
    world.WriteData("scenes/RateMeScene.json", R"({"objects": []})");
  }
  std::string Active() { return SceneLoaderBase::GetCurrentSceneName(); }
};

// Between two scenes the interstitial shows while the screen is dark, and the target scene
// loads only once the ad has closed.
TEST_F(GameAdOffersTest, AnInterstitialShowsBetweenScenesAndTheLoadWaitsForIt) {
  StartAds();
  SceneLoaderBase::SwitchToScene("MenuB", 0.2f);
  ASSERT_TRUE(world.runtime().RunUntil([] { return AdMediation::IsFullscreenAdOnScreen(); }, 2));
  // Ten times the 0.2 fade: a load that did not wait for the ad would have made MenuB active by
  // now.
  world.runtime().RunFor(2.0f);
  EXPECT_EQ(Active(), "MenuA") << "the load waits for the ad";
  EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
  ASSERT_TRUE(world.runtime().RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }, 5));
  EXPECT_EQ(Active(), "MenuB");
  EXPECT_FALSE(AdsInterop::isFullscreenAdVisible());
  EXPECT_TRUE(log.Contains("Scene Offer Shown with Ads: InterstitialAdsOffer"));
  EXPECT_FALSE(log.Contains("Add Scene Offer: PremiumInterAdOffer")) << "an empty offer is never kept";
}

TEST_F(GameAdOffersTest, NoInterstitialAfterTheRateMeSceneNorWithoutAReadyAd) {
  // Rows build on each other: the first must run before StartAds, and the ad shown by the third is
  // what puts the fourth inside the interval of 60.
  struct Case {
    const char* name;
    const char* from;
    bool started;
    bool shows;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"before the start", "MenuA", false, false},
      {"after the rate-me scene", "RateMeScene", true, false},
      {"between menus", "MenuA", true, true},
      {"inside the SDK's interval", "MenuA", true, false},
  };
  // clang-format on
  AdMediation::SetInterstitialInterval(60);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.started && !AdsManager::current()) StartAds();
    Engine::SceneManager::LoadSceneNow(c.from);
    const std::string target = std::string(c.from) == "MenuB" ? "MenuA" : "MenuB";
    bool adSeen = false;
    SceneLoaderBase::SwitchToScene(target, 0.2f);
    ASSERT_TRUE(world.runtime().RunUntil(
        [&] {
          // Latched on each check, because the ad has closed again by the time loading ends.
          adSeen = adSeen || AdMediation::IsFullscreenAdOnScreen();
          return !SceneLoaderBase::IsLoadingLevel();
        },
        8));
    EXPECT_EQ(adSeen, c.shows);
    EXPECT_EQ(Active(), target);
  }
}

}  // namespace
}  // namespace ORBEX::SceneManagement
