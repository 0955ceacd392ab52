/*
 * Follows the enabled ad kinds from the first use through InitAndGetAd and the setters, checking
 * the value, the stored number and the events together. Each test builds a fresh TestWorld, since
 * the class keeps static state that must start anew. Listeners are added after the first-use pass,
 * so they count only what follows it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/scene/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "framework/core/AdsInterop.h"

using namespace ORBEX;
using Engine::Testing::TestWorld;
using ORBEX::ADS::Core::AdsInterop;

namespace {
constexpr AdTypeFlags kPreset = AdTypeFlags::Small | AdTypeFlags::Interstitial | AdTypeFlags::Rewarded;
}

TEST(AdsInterop, FirstStartStoresThePresetAndRaisesTheChange) {
  TestWorld world;
  // Nothing is stored, so the first-use pass takes every supported kind, and supported is
  // Everything at that point.
  EXPECT_EQ(AdsInterop::enabledAds(), AdTypeFlags::Everything);
  std::vector<AdTypeFlags> changes;
  AdsInterop::OnEnabledAdsChanged() += [&](AdTypeFlags f) { changes.push_back(f); };
  // The return value is the candidate, still Everything; SetEnabledAds then clamps it to the
  // preset, stores 7 and raises one change.
  EXPECT_EQ(AdsInterop::InitAndGetAd(kPreset, AdTypeFlags::Rewarded), AdTypeFlags::Everything);
  EXPECT_EQ(AdsInterop::enabledAds(), kPreset);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("typesadsavailable"), 7);
  EXPECT_EQ(changes, (std::vector<AdTypeFlags>{kPreset}));
  EXPECT_TRUE(AdsInterop::AllowAdditionalAd());  // Android by default
}

TEST(AdsInterop, AStoredZeroKeepsOnlyTheMinimum) {
  TestWorld world;
  Engine::PlayerPrefs::SetInt("typesadsavailable", 0);
  // The stored 0 selects the minimum, which is None during the first-use pass.
  EXPECT_EQ(AdsInterop::enabledAds(), AdTypeFlags::None);
  int raised = 0;
  AdsInterop::OnEnabledAdsChanged() += [&](AdTypeFlags) { ++raised; };
  // The set is still None, so InitAndGetAd assigns the new minimum directly; that path raises no
  // event and leaves the stored 0 alone.
  EXPECT_EQ(AdsInterop::InitAndGetAd(kPreset, AdTypeFlags::Rewarded), AdTypeFlags::Rewarded);
  EXPECT_EQ(AdsInterop::enabledAds(), AdTypeFlags::Rewarded);
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("typesadsavailable", -1), 0);
  // The enabled set equals the minimum, so even a mobile platform gets no additional ads.
  EXPECT_FALSE(AdsInterop::AllowAdditionalAd());
}

TEST(AdsInterop, SettersClampStoreAndRaiseAsTheyShould) {
  TestWorld world;
  AdsInterop::InitAndGetAd(kPreset, AdTypeFlags::Rewarded);
  int enabledRaised = 0, fullscreenRaised = 0, muteRaised = 0;
  AdsInterop::OnEnabledAdsChanged() += [&](AdTypeFlags) { ++enabledRaised; };
  AdsInterop::OnFullscreenAdVisibilityChanged() += [&](bool) { ++fullscreenRaised; };
  AdsInterop::OnMuteSoundsChanged() += [&](bool) { ++muteRaised; };
  AdsInterop::SetEnabledAds(AdTypeFlags::Everything);  // clamps to the preset: no change
  EXPECT_EQ(enabledRaised, 0);
  AdsInterop::SetEnabledAds(AdTypeFlags::None);  // clamps to the minimum: stored as 0
  EXPECT_EQ(AdsInterop::enabledAds(), AdTypeFlags::Rewarded);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("typesadsavailable", -1), 0);
  EXPECT_EQ(enabledRaised, 1);
  AdsInterop::SetFullscreenAdVisible(false);
  // The same value twice still raises two events, unlike the mute switch below, which ignores a
  // value it already has.
  AdsInterop::SetFullscreenAdVisible(false);
  EXPECT_EQ(fullscreenRaised, 2);
  AdsInterop::SetMuteSounds(false);
  EXPECT_EQ(muteRaised, 0);
  AdsInterop::SetMuteSounds(true);
  EXPECT_EQ(muteRaised, 1);
}

// Every kind is enabled and the minimum is None, so the platform alone decides here.
TEST(AdsInterop, NoAdditionalAdsOnADesktopPlayer) {
  Engine::RuntimeOptions options;
  options.application.platform = Engine::RuntimePlatform::LinuxPlayer;
  TestWorld world(options);
  EXPECT_EQ(AdsInterop::enabledAds(), AdTypeFlags::Everything);
  EXPECT_FALSE(AdsInterop::AllowAdditionalAd());
}

TEST(AdsInterop, TheFirstUsePassRunsOnceWhicheverEntryPointComesFirst) {
  // Each row touches the class first through another entry point, then starts the ads: the
  // outcome must be the same as when InitAndGetAd is the very first call.
  struct Row {
    const char* name;
    std::function<void()> firstTouch;
  };
  // The first row touches nothing and is the reference for the others.
  const Row rows[] = {
      {"InitAndGetAd first", [] {}},
      {"enabledAds first", [] { (void)AdsInterop::enabledAds(); }},
      {"isFullscreenAdVisible first", [] { (void)AdsInterop::isFullscreenAdVisible(); }},
      {"an event first", [] { (void)AdsInterop::OnMuteSoundsChanged(); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Built inside the loop, so that each row meets the class in its unused state.
    TestWorld world;
    row.firstTouch();
    EXPECT_EQ(AdsInterop::InitAndGetAd(kPreset, AdTypeFlags::Rewarded), AdTypeFlags::Everything);
    EXPECT_EQ(AdsInterop::enabledAds(), kPreset);
    // Had the first-use pass been skipped, the set would have been None and InitAndGetAd would
    // have stored nothing, leaving -1 here.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("typesadsavailable", -1), 7);
  }
}
