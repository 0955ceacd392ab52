/*
 * Opens the ads page through the menu's registered blocks, as the hidden menu does, and checks
 * what the page changes and what it puts back. OpenPage builds a canvas with a scroll view and
 * calls the blocks; the tests then raise ad events, write to a format's record or press controls,
 * and read texts and ad state back. The page lives in a static owner, so each test closes the menu
 * before it ends.
 */
#include "framework/ads/HiddenMenuAdsExtension.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/sdk/AdImpression.h"
#include "engine/sdk/AdMediation.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "framework/ads/AdsTestFixture.h"
#include "framework/core/CanvasConstructor.h"
#include "framework/core/HiddenMenuExtension.h"

using namespace ORBEX;
using Engine::Sdk::AdMediation;
using Engine::Sdk::AdType;
using ORBEX::ADS::HiddenMenuAdsExtension;

namespace {

class AdsTestPage : public ORBEX::Testing::AdsTestFixture {
 protected:
  // Set by OpenPage. Its parent is the scroll view and the parent of that is the canvas, so two
  // steps up reach the root that the tests destroy.
  Engine::UI::RectTransform* content = nullptr;

  // The page as the menu builds it: a scroll view's content and the page's block.
  void OpenPage() {
    Engine::UI::RectTransform* canvas = CanvasConstructor::CreateSimpleCanvas();
    Engine::UI::RectTransform* view = nullptr;
    content = CanvasConstructor::AddRectView(canvas, 1000, view);
    HiddenMenuExtensions::CallGUIBlock(content, 0);
    ASSERT_NE(HiddenMenuAdsExtension::instance(), nullptr);
  }
  HiddenMenuAdsExtension::AdFormat& Format(AdType type) { return HiddenMenuAdsExtension::instance()->Format(type); }
};

}  // namespace

TEST_F(AdsTestPage, TheIntervalIsZeroWhileThePageIsOpenAndComesBackHoweverThePageEnds) {
  enum class End { Close, PageDestroyed };
  // clang-format off
  const struct { End end; const char* why; } cases[] = {
      {End::Close,         "the menu's close"},
      {End::PageDestroyed, "the page's objects went with their scene, without a close"},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    StartAds();
    // Must come before OpenPage, which saves the interval it finds and then sets 0.
    AdMediation::SetInterstitialInterval(45);
    OpenPage();
    EXPECT_EQ(AdMediation::InterstitialInterval(), 0);
    // Counted with the page open, so it includes the page's own handler; one fewer is expected
    // after the page ends.
    const int handlers = AdsManager::OnInterstitialShown().Count();

    AdsManager::ShowInterstitial();  // shown meanwhile: the saved value still comes back
    world.runtime().RunFor(4.0f);
    EXPECT_EQ(Format(AdType::Interstitial).StatusText(), "Completed");

    if (c.end == End::Close) {
      HiddenMenuExtensions::CallOnClosed();
      EXPECT_EQ(HiddenMenuAdsExtension::instance(), nullptr);
    } else {
      // Takes the whole canvas away, so only the guard on the page's root can put the interval
      // back.
      Engine::Object::Destroy(content->GetTransform()->Parent()->Parent()->GetGameObject());
      // Lets the destruction run its course, including the guard's OnDestroy, before the interval
      // is checked.
      RunFrames(2);
    }
    EXPECT_EQ(AdMediation::InterstitialInterval(), 45);
    EXPECT_EQ(AdsManager::OnInterstitialShown().Count(), handlers - 1) << "the page's handler is unbound";
    // After a destroyed canvas the page object is still held, and this close drops it before the
    // next case. After a real close there is no page and the call does nothing.
    HiddenMenuExtensions::CallOnClosed();
  }
}

TEST_F(AdsTestPage, StatusTextsFollowTheAdsEvents) {
  StartAds();
  // The last network's line is filled while the page is built, so stored values must go first for
  // it to say that nothing was found.
  Engine::PlayerPrefs::DeleteAll();
  OpenPage();
  EXPECT_EQ(Format(AdType::Interstitial).ReadyText(), "Ready");
  EXPECT_EQ(Format(AdType::Interstitial).lastAdNetwork->GetText(), "Last Interstitial information not found");

  // A rewarded ad closed before its end pays nothing; one watched to the end does.
  AdsManager::ShowRewardedVideoAd();
  RunFrames(3);
  EXPECT_EQ(Format(AdType::Rewarded).StatusText(), "Visible");
  // Ends the ad early, so no completion arrives before the close and the record reads it as
  // failed.
  AdMediation::CloseFullscreenAd();
  RunFrames(3);
  EXPECT_EQ(Format(AdType::Rewarded).StatusText(), "Reward failed");

  world.runtime().RunFor(2.0f);  // the next one loads
  AdsManager::ShowRewardedVideoAd();
  // This time the ad is left to run to its end, so completion comes first and the close reports
  // the reward.
  world.runtime().RunFor(4.0f);
  EXPECT_EQ(Format(AdType::Rewarded).StatusText(), "Reward received");
  HiddenMenuExtensions::CallOnClosed();
}

TEST_F(AdsTestPage, AFormatRecordWritesEachEventsText) {
  StartAds();
  OpenPage();
  HiddenMenuAdsExtension::AdFormat& page = Format(AdType::Banner);
  // An empty error still leaves the prefix with its trailing space.
  page.LoadFailed("");
  EXPECT_EQ(page.ReadyText(), "Failed: ");
  page.ShowFailed("no fill");
  EXPECT_EQ(page.StatusText(), "Show failed: no fill");
  Engine::Sdk::AdImpression impression;
  impression.networkName = "Stand-in";
  impression.creativeId = "c42";
  page.ShownWith(impression);
  EXPECT_EQ(page.lastAdNetwork->GetText(), "Last Banner: Stand-in(c42)");
  // Without a creative the brackets go as well, and the name stands alone.
  impression.creativeId.clear();
  page.ShownWith(impression);
  EXPECT_EQ(page.lastAdNetwork->GetText(), "Last Banner: Stand-in");
  // Completed was not called here: a format other than rewarded reads "Completed" at any close.
  page.Closed();
  EXPECT_EQ(page.StatusText(), "Completed");
  HiddenMenuExtensions::CallOnClosed();
}

TEST_F(AdsTestPage, BannerPlaceControlsMoveTheBanner) {
  using Engine::Sdk::AdPosition;
  // clang-format off
  const struct { AdPosition from; bool bottomOn; const char* button; AdPosition to; } cases[] = {
      {AdPosition::TopLeft,      true,  nullptr,  AdPosition::BottomLeft},
      {AdPosition::BottomRight,  false, nullptr,  AdPosition::TopRight},
      {AdPosition::TopLeft,      false, "Center", AdPosition::TopCenter},
      {AdPosition::TopCenter,    true,  "Right",  AdPosition::BottomRight},
      {AdPosition::BottomCenter, true,  "Left",   AdPosition::BottomLeft},
  };
  // clang-format on
  StartAds();
  AdsManager::ShowSmallBanner();
  RunFrames(3);
  for (const auto& c : cases) {
    SCOPED_TRACE(Engine::Sdk::AdPositionName(c.from) + std::string(" ") + (c.button ? c.button : "Bot|Top"));
    // The position is set before the page opens because the toggle takes its first state from it.
    AdsManager::SetBannerPosition(c.from);
    OpenPage();
    auto* page = HiddenMenuAdsExtension::instance();
    // A changed side moves the banner by 3 at once: TopLeft, 1, goes to BottomLeft, 4. In the
    // "Right" case TopCenter, 0, first goes to 3, and the button then gives 2 + 3 = 5. Where the
    // toggle already has the wanted state, the button alone moves the banner.
    page->bannerDownToggle->SetIsOn(c.bottomOn);
    if (c.button) {
      auto* button = Engine::GameObject::Find("SimpleCanvas/RectView/Content/AdsPage");
      ASSERT_NE(button, nullptr);
      // The buttons are told apart by the object names that the page gives them, not by their
      // captions.
      for (auto* b : button->GetComponentsInChildren<Engine::UI::Button>())
        if (b->GetGameObject()->Name() == c.button) b->OnClick().Invoke();
    }
    EXPECT_EQ(AdsManager::GetAdPos(), c.to);
    HiddenMenuExtensions::CallOnClosed();
    // Each case builds a new canvas under the same name, so the old one must go or the next search
    // by path could find its page.
    Engine::Object::Destroy(content->GetTransform()->Parent()->Parent()->GetGameObject());
    RunFrames(1);
  }
}
