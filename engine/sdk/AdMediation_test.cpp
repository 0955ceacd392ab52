#include "engine/sdk/AdMediation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/sdk/SdkSettings.h"
#include "engine/testing/TestWorld.h"

namespace Engine::Sdk {
namespace {

using Testing::LogCapture;
using Testing::TestWorld;

// Records every event of one kind as "Name", with whether it ran on the main thread.
struct EventLog {
  std::vector<std::string> names;
  bool allOnMainThread = true;

  // The handlers hold a pointer to this log, so it must stay at the same address and outlive any
  // event they may receive.
  void Attach(AdKindEvents& e) {
    auto add = [this](const char* name) {
      // Latches to false: one call off the main thread marks the whole log.
      allOnMainThread = allOnMainThread && Runtime::Current().IsMainThread();
      names.emplace_back(name);
    };
    e.Loaded.Add([add] { add("Loaded"); });
    e.FailedToLoad.Add([add](const AdError&) { add("FailedToLoad"); });
    e.Shown.Add([add] { add("Shown"); });
    e.Impression.Add([add](const AdImpression&) { add("Impression"); });
    e.FailedToShow.Add([add](const AdError&) { add("FailedToShow"); });
    e.Clicked.Add([add] { add("Clicked"); });
    e.Completed.Add([add] { add("Completed"); });
    e.Closed.Add([add] { add("Closed"); });
  }
};

class AdMediationTest : public ::testing::Test {
 protected:
  // The world member is built before this body runs, so its runtime already exists here. With
  // these values a manager initialises at 0.5 s and its first loads finish at 1.5 s, which is why
  // the tests run 2 s before showing.
  AdMediationTest() {
    auto& ads = SdkSettings::Current().ads;
    ads.initLatency = 0.5f;
    ads.loadLatency = 1.0f;
    ads.showLength = 3.0f;
    // Off by default here, so that only the test about pausing gets application callbacks from a
    // show.
    ads.pauseGameWhileFullscreen = false;
  }
  // A manager that has finished initialising and loading.
  std::shared_ptr<AdMediationManager> ReadyManager() {
    auto manager = AdMediation::BuildManager().WithAdUnit(AdType::Interstitial, "inter-unit").Build();
    runtime().RunFor(2.0f);
    return manager;
  }
  Runtime& runtime() { return world.runtime(); }

  TestWorld world;
};

TEST(AdMediationScript, ScriptedShowsRaiseTheirEventsInOrder) {
  struct Case {
    const char* name;
    AdType type;
    AdShowOutcome outcome;
    std::vector<std::string> expected;
  };
  // Only a rewarded ad watched to its end expects Completed, and it comes before Closed. A failed
  // show expects FailedToShow alone, with neither Shown nor Closed.
  const std::vector<Case> cases = {
      {"interstitial watched", AdType::Interstitial, {}, {"Shown", "Impression", "Closed"}},
      {"interstitial tapped",
       AdType::Interstitial,
       {AdShowResult::Watched, 2.0f, 1.0f},
       {"Shown", "Impression", "Clicked", "Closed"}},
      {"reward granted", AdType::Rewarded, {}, {"Shown", "Impression", "Completed", "Closed"}},
      {"rewarded closed early", AdType::Rewarded, {AdShowResult::ClosedEarly, 1.0f}, {"Shown", "Impression", "Closed"}},
      {"rewarded fails to show", AdType::Rewarded, {AdShowResult::FailToShow}, {"FailedToShow"}},
      {"app-open watched", AdType::AppOpen, {}, {"Shown", "Impression", "Closed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh world for each case keeps scripts, displays and interval times from leaking into the
    // next one.
    TestWorld local;
    SdkSettings::Current().ads.pauseGameWhileFullscreen = false;
    SdkSettings::Current().ads.showLength = 3.0f;
    auto manager = AdMediation::BuildManager().Build();
    local.runtime().RunFor(2.0f);
    ASSERT_TRUE(manager->IsReady(c.type));
    // Attached after the first loads, so their Loaded events stay out of the comparison.
    EventLog log;
    log.Attach(manager->Events(c.type));
    AdMediation::ScriptShow(c.type, c.outcome);
    manager->Show(c.type);
    EXPECT_TRUE(log.names.empty()) << "events must not arrive inside Show";
    // The kind stops being ready as soon as Show is called, although its events only come on a
    // later frame.
    EXPECT_FALSE(manager->IsReady(c.type));
    local.runtime().RunFor(6.0f);  // the show, its close and no reload yet past the load latency
    // The log also hears the reload that follows the show, so only as many names as expected are
    // compared. The min keeps the range valid when fewer events arrived.
    std::vector<std::string> shown(log.names.begin(),
                                   log.names.begin() + std::min(log.names.size(), c.expected.size()));
    EXPECT_EQ(shown, c.expected);
    EXPECT_TRUE(log.allOnMainThread);
    EXPECT_FALSE(AdMediation::IsFullscreenAdOnScreen());
    EXPECT_TRUE(manager->IsReady(c.type)) << "the kind loads again after a show";
  }
}

TEST_F(AdMediationTest, NoFillLeavesTheKindNotReadyAndRetriesLater) {
  SdkSettings::Current().ads.retryDelay = 4.0f;
  // Only the first rewarded load is scripted to fail; once the queue is empty, the retry takes its
  // outcome from the settings.
  AdMediation::ScriptLoad(AdType::Rewarded, {false, 0.5f});
  auto manager = AdMediation::BuildManager().Build();
  EventLog log;
  log.Attach(manager->Events(AdType::Rewarded));
  // Initialisation ends at 0.5 s and the scripted load fails at 1.0 s. The retry is not due until
  // 5.0 s, so exactly one event is logged by 1.5 s.
  runtime().RunFor(1.5f);
  EXPECT_EQ(log.names, std::vector<std::string>{"FailedToLoad"});
  EXPECT_FALSE(manager->IsReady(AdType::Rewarded));

  AdError error;
  manager->Events(AdType::Rewarded).FailedToShow.Add([&](const AdError& e) { error = e; });
  manager->Show(AdType::Rewarded);
  // The refusal is delivered on a later frame, so the error is still unset until this step.
  runtime().Step();
  EXPECT_EQ(error.code, AdErrorCode::NotReady);

  // The retry starts at 5.0 s and loads for 1 s, so the kind is ready at about 6.0 s, before this
  // run ends at about 6.5 s.
  runtime().RunFor(5.0f);  // retry delay and the next (filled) load
  EXPECT_TRUE(manager->IsReady(AdType::Rewarded));
}

TEST_F(AdMediationTest, FullscreenLengthAndInterval) {
  AdMediation::SetInterstitialInterval(10.0f);
  auto manager = ReadyManager();
  ASSERT_TRUE(manager->IsReady(AdType::Interstitial)) << "the interval counts from the last close, not from start";
  double shownAt = -1, closedAt = -1;
  manager->Events(AdType::Interstitial).Shown.Add([&] { shownAt = Time::UnscaledTime(); });
  manager->Events(AdType::Interstitial).Closed.Add([&] { closedAt = Time::UnscaledTime(); });
  AdMediation::ScriptShow(AdType::Interstitial, {AdShowResult::Watched, 2.0f});
  manager->Show(AdType::Interstitial, "level-end");
  // One frame is enough to raise Shown and put the ad on screen, with nearly its full 2 s left.
  runtime().Step();
  FullscreenAdState screen;
  ASSERT_TRUE(AdMediation::TryGetFullscreenAd(screen));
  EXPECT_EQ(screen.type, AdType::Interstitial);
  EXPECT_NE(screen.label.find("Test advertisement"), std::string::npos);
  EXPECT_NEAR(screen.secondsLeft, 2.0f, 0.02f);
  EXPECT_TRUE(screen.screen.Contains(screen.closeButton.Center()));

  runtime().RunFor(2.5f);
  EXPECT_NEAR(closedAt - shownAt, 2.0, 0.02);
  EXPECT_FALSE(manager->IsReady(AdType::Interstitial)) << "loaded again, but inside the interval";
  // The close came 2 s after Shown, so the 10 s interval ends at 12 s. The two runs reach 12.1 s,
  // just past it.
  runtime().RunFor(9.6f);
  EXPECT_TRUE(manager->IsReady(AdType::Interstitial));
  // Readiness is lost without another show: the interval alone holds the interstitial back.
  AdMediation::RestartInterstitialInterval();
  EXPECT_FALSE(manager->IsReady(AdType::Interstitial));
}

TEST_F(AdMediationTest, ShowRefusals) {
  auto manager = AdMediation::BuildManager().WithEnabledFormats(AdFormats::Interstitial | AdFormats::Rewarded).Build();
  // One list shared by the three kinds, so it records the order in which refusals arrive across
  // them.
  std::vector<AdErrorCode> codes;
  for (AdType type : {AdType::Interstitial, AdType::Rewarded, AdType::AppOpen})
    manager->Events(type).FailedToShow.Add([&](const AdError& e) { codes.push_back(e.code); });

  manager->Show(AdType::Interstitial);  // before initialisation
  runtime().RunFor(2.0f);
  manager->Show(AdType::AppOpen);  // not enabled
  // This one is accepted and takes the screen, so it adds no code to the list.
  manager->Show(AdType::Interstitial);
  // Rewarded is enabled and has had time to load, so the ad already displayed is the reason for
  // this refusal.
  manager->Show(AdType::Rewarded);  // while the interstitial is displayed
  runtime().Step();
  EXPECT_EQ(codes, (std::vector<AdErrorCode>{AdErrorCode::NotInitialized, AdErrorCode::Disabled,
                                             AdErrorCode::AlreadyDisplayed}));
}

TEST_F(AdMediationTest, PlayerClosingARewardedAdEarlyGetsNoReward) {
  auto manager = ReadyManager();
  EventLog log;
  log.Attach(manager->Events(AdType::Rewarded));
  manager->Show(AdType::Rewarded);
  // One second into a 3 s show, so the ad cannot have ended by itself.
  runtime().RunFor(1.0f);
  AdMediation::CloseFullscreenAd();
  // The reload needs 1 s, so no Loaded event has joined the log yet and it can be compared whole.
  runtime().Step();
  EXPECT_EQ(log.names, (std::vector<std::string>{"Shown", "Impression", "Closed"}));
}

TEST_F(AdMediationTest, ImpressionCarriesTheShowData) {
  // Set before the manager is built, so that the state's copy of the settings contains it.
  SdkSettings::Current().ads.networkName = "Net";
  auto manager = AdMediation::BuildManager().WithAdUnit(AdType::Rewarded, "rw-unit").Build();
  runtime().RunFor(2.0f);
  AdImpression got;
  manager->Events(AdType::Rewarded).Impression.Add([&](const AdImpression& i) { got = i; });
  manager->Show(AdType::Rewarded, "chest");
  runtime().Step();
  EXPECT_EQ(got.type, AdType::Rewarded);
  EXPECT_EQ(got.networkName, "Net");
  EXPECT_EQ(got.adUnit, "rw-unit");
  EXPECT_EQ(got.placement, "chest");
  EXPECT_FALSE(got.creativeId.empty());
  EXPECT_GT(got.revenue, 0.0);
}

// Writes both callbacks into one list, so their order relative to each other can be checked.
struct FocusProbe : Behaviour {
  std::vector<std::string> calls;
  void OnApplicationFocus(bool focus) override { calls.push_back(focus ? "focus" : "unfocus"); }
  void OnApplicationPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
};

TEST_F(AdMediationTest, FullscreenAdPausesTheGameLikeAnotherActivity) {
  SdkSettings::Current().ads.pauseGameWhileFullscreen = true;
  auto* probe = GameObject::Create("probe")->AddComponent<FocusProbe>();
  auto manager = ReadyManager();
  manager->Show(AdType::Interstitial);
  // Covers the 3 s show and its close. The closing calls mirror the opening ones: pause is lifted
  // before focus returns.
  runtime().RunFor(4.0f);
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"unfocus", "pause", "resume", "focus"}));
}

TEST_F(AdMediationTest, InitialisationListeners) {
  int early = 0, late = 0;
  auto manager = AdMediation::BuildManager()
                     .WithCompletionListener([&](const AdInitialConfiguration& c) {
                       EXPECT_TRUE(c.manager && c.manager->IsInitialized());
                       ++early;
                     })
                     .Build();
  // Stops 0.1 s short of the 0.5 s initialisation; the next run crosses it.
  runtime().RunFor(0.4f);
  EXPECT_EQ(early, 0);
  runtime().RunFor(0.2f);
  EXPECT_EQ(early, 1);
  auto again =
      AdMediation::BuildManager().WithCompletionListener([&](const AdInitialConfiguration&) { ++late; }).Build();
  EXPECT_EQ(late, 1) << "a listener given after initialisation runs at once";
  // Building the same index again returns the existing manager, and the first listener is not run
  // a second time.
  EXPECT_EQ(again, manager);
  EXPECT_EQ(early, 1);

  LogCapture logs;
  // The state has managerCount slots and this test has not raised that number, so index 1 yields
  // null and a log line.
  EXPECT_EQ(AdMediation::BuildManager().WithManagerAtIndex(1).Build(), nullptr);
  EXPECT_TRUE(logs.Contains("no manager at index 1"));
}

TEST(AdMediationPreset, SecondManagerOfThePreset) {
  TestWorld local;
  // Must precede the first Build, because the state sizes its manager list once, when constructed.
  SdkSettings::Current().ads.managerCount = 2;
  auto main = AdMediation::BuildManager().WithMediationExtras("key", "LDU").Build();
  auto promo = AdMediation::BuildManager()
                   .WithManagerAtIndex(1)
                   .ClearMediationExtras()
                   .WithEnabledFormats(AdFormats::Interstitial)
                   .Build();
  ASSERT_TRUE(promo);
  EXPECT_NE(main, promo);
  EXPECT_TRUE(promo->MediationExtras().empty());
  local.runtime().RunFor(2.0f);
  EXPECT_TRUE(promo->IsReady(AdType::Interstitial));
  // Rewarded was left out of the enabled formats, so it never loads for this manager.
  EXPECT_FALSE(promo->IsReady(AdType::Rewarded));
}

TEST(BannerRect, PositionsOnSeveralScreens) {
  struct Case {
    AdPosition position;
    AdSize size;
    int width, height;
    float dpi;
    Rect expected;
  };
  // Sizes scale by dpi / 160: at 320 dpi a 320x50 banner becomes 640x100, so its right-aligned x
  // is 1920 - 640 = 1280. At 240 dpi the centred y is (1280 - 75) / 2 = 602.5, expected as 603.
  // Undefined behaves like BottomCenter, and a banner wider than the screen is centred: (300 -
  // 320) / 2 = -10.
  const Case cases[] = {
      {AdPosition::BottomCenter, AdSize::Banner, 1280, 720, 160, {480, 670, 320, 50}},
      {AdPosition::TopLeft, AdSize::Banner, 1280, 720, 160, {0, 0, 320, 50}},
      {AdPosition::TopRight, AdSize::Banner, 1920, 1080, 320, {1280, 0, 640, 100}},
      {AdPosition::BottomRight, AdSize::Leaderboard, 2048, 1536, 160, {1320, 1446, 728, 90}},
      {AdPosition::MiddleLeft, AdSize::Banner, 720, 1280, 240, {0, 603, 480, 75}},
      {AdPosition::MiddleCenter, AdSize::MediumRectangle, 1280, 720, 160, {490, 235, 300, 250}},
      {AdPosition::Undefined, AdSize::Banner, 1280, 720, 160, {480, 670, 320, 50}},
      {AdPosition::BottomLeft, AdSize::Banner, 300, 600, 160, {-10, 550, 320, 50}},  // wider than the screen
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(AdPositionName(c.position)) + " " + std::to_string(c.width));
    EXPECT_EQ(BannerRect(c.position, c.size, c.width, c.height, c.dpi), c.expected);
  }
}

TEST_F(AdMediationTest, BannerViewLoadsShowsRefreshesAndHides) {
  AdMediation::SetBannerRefreshInterval(10.0f);
  auto manager = AdMediation::BuildManager().Build();
  auto view = manager->GetBannerView(AdSize::Banner);
  // A second request for the same size gives the same view, so handlers and position set on it are
  // kept.
  EXPECT_EQ(manager->GetBannerView(AdSize::Banner), view);
  int impressions = 0, loaded = 0;
  view->OnImpression.Add([&](AdBannerView&, const AdImpression& i) {
    EXPECT_EQ(i.type, AdType::Banner);
    ++impressions;
  });
  view->OnLoaded.Add([&](AdBannerView&) { ++loaded; });
  view->SetPosition(AdPosition::TopCenter);
  // Activated before the manager has initialised; the request is kept and the banner appears later
  // without another call.
  view->SetActive(true);
  runtime().RunFor(0.4f);
  EXPECT_FALSE(view->IsReady()) << "no banner before the manager has initialised";
  EXPECT_TRUE(AdMediation::VisibleBanners().empty());
  runtime().RunFor(1.5f);
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(impressions, 1);
  auto banners = AdMediation::VisibleBanners();
  ASSERT_EQ(banners.size(), 1u);
  // Centred at the top of a 1280-pixel-wide screen: (1280 - 320) / 2 = 480.
  EXPECT_EQ(banners[0].rect, (Rect{480, 0, 320, 50}));
  EXPECT_EQ(view->SizeInPixels(), (Vector2{320, 50}));

  runtime().RunFor(10.0f);
  EXPECT_EQ(impressions, 2) << "a visible banner refreshes";
  view->SetActive(false);
  // Long enough for two more 10 s refreshes, so an unchanged count shows that hiding stops them.
  runtime().RunFor(25.0f);
  EXPECT_EQ(impressions, 2);
  EXPECT_TRUE(AdMediation::VisibleBanners().empty());

  Screen::SetSize(1920, 1080);
  view->SetPosition(AdPosition::BottomRight);
  // The view is still hidden here, yet its rectangle is worked out for the new size: 1920 - 320 =
  // 1600 and 1080 - 50 = 1030.
  EXPECT_EQ(view->RectInPixels(), (Rect{1600, 1030, 320, 50})) << "the rect follows the screen";
}

}  // namespace
}  // namespace Engine::Sdk
