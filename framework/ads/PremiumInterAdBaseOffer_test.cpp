/*
 * Runs both interstitial offers against a simulated runtime with real managers. Small subclasses
 * supply the scene lists, and each test first asks an offer before CreateManager, then lets time
 * pass and asks again. The settings are changed after the world is built and before CreateManager,
 * so that the managers start with them.
 */
#include "framework/ads/PremiumInterAdBaseOffer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/sdk/SdkSettings.h"
#include "engine/testing/TestWorld.h"
#include "framework/ads/AdsManager.h"
#include "framework/ads/InterstitialAdsBaseOffer.h"
#include "framework/core/ORBEXSettings.h"

namespace ORBEX::ADS {
namespace {

class ListedPromoOffer : public PremiumInterAdBaseOffer {
 public:
  std::set<std::string> ScenesList() override { return {"Listed"}; }
};
class EmptyPromoOffer : public PremiumInterAdBaseOffer {
 public:
  std::set<std::string> ScenesList() override { return {}; }
};
class NoAdsAfterListed : public Core::InterstitialAdsBaseOffer {
 public:
  std::set<std::string> ScenesList() override { return {"Listed"}; }
};

// The promo interstitial is for players who get no additional ads: silent on a phone while
// the enabled kinds differ from the minimum, shown on a desktop player.
TEST(AdOffers, ThePromoInterstitialShowsOnlyWhereAdditionalAdsAreNotAllowed) {
  struct Case {
    Engine::RuntimePlatform platform;
    bool shows;
  };
  // Each platform gets a world of its own, so no manager or setting made for Android is meant to
  // reach the desktop case.
  for (const Case& c :
       {Case{Engine::RuntimePlatform::Android, false}, Case{Engine::RuntimePlatform::LinuxPlayer, true}}) {
    SCOPED_TRACE(Engine::RuntimePlatformName(c.platform));
    Engine::RuntimeOptions options;
    options.application.platform = c.platform;
    Engine::Testing::TestWorld world(options);
    auto& ads = Engine::Sdk::SdkSettings::Current().ads;
    // The promo manager is the second one, so a single manager would leave promo() null and fail
    // the assertion below.
    ads.managerCount = 2;
    ads.pauseGameWhileFullscreen = false;
    // With no interval and no startup delay, a refusal below comes from the offer's own rules and
    // not from timing.
    ads.interstitialInterval = 0;
    ORBEXSettings::settings().interstitial_ad_startup_delay = false;
    ListedPromoOffer offer;
    EXPECT_EQ(offer.TryShow("Listed", "Any"), OfferReply::Skipped) << "no promo manager before the start";
    AdsManager::CreateManager();
    world.runtime().RunFor(2.0f);
    ASSERT_NE(AdsManager::promo(), nullptr);
    EXPECT_FALSE(offer.CanBeShown("InitScene", "Any"));
    EXPECT_FALSE(offer.CanBeShown("Other", "Any"));
    // Android is a mobile platform, so AllowAdditionalAd holds and the offer passes; a desktop
    // player is neither mobile nor the editor, so the listed scene is enough.
    EXPECT_EQ(offer.CanBeShown("Listed", "Any"), c.shows);
    EXPECT_EQ(offer.TryShow("Listed", "Any"), c.shows ? OfferReply::ShowWithAds : OfferReply::Skipped);
  }
}

TEST(AdOffers, TheInterstitialOfferPassesInTheInitSceneListedScenesAndWithoutAnAd) {
  Engine::Testing::TestWorld world;
  NoAdsAfterListed offer;
  EXPECT_FALSE(offer.CanBeShown("Menu", "Any")) << "no ad before the start";
  // TryShow does not ask CanBeShown, so this Skipped comes from ShowInternal failing.
  EXPECT_EQ(offer.TryShow("Menu", "Any"), OfferReply::Skipped);
  ORBEXSettings::settings().interstitial_ad_startup_delay = false;
  Engine::Sdk::SdkSettings::Current().ads.interstitialInterval = 0;
  AdsManager::CreateManager();
  world.runtime().RunFor(2.0f);
  // "Menu" is not in the list, so the answer is that of IsAdReady.
  EXPECT_TRUE(offer.CanBeShown("Menu", "Any"));
  EXPECT_FALSE(offer.CanBeShown("InitScene", "Any"));
  EXPECT_FALSE(offer.CanBeShown("Listed", "Any"));
  EXPECT_EQ(offer.priority(), -300);
  EXPECT_TRUE(EmptyPromoOffer().IsEmpty());
  EXPECT_FALSE(ListedPromoOffer().IsEmpty());
}

}  // namespace
}  // namespace ORBEX::ADS
