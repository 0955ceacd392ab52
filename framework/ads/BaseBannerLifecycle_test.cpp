/*
 * Drives the small banner through AdsManager and checks whether it shows, and where, across SDK
 * start, dialogs, scene switches, forced values and the replacement of its lifecycle. Each test
 * calls StartAds itself, so it can also look at the state before the SDK is up. The tests advance
 * the runtime by hand: a short run stops in the middle of a fade and a long one ends in the next
 * scene. The last test compares a physics box with the banner's size and anchor in world units.
 */
#include "framework/ads/BaseBannerLifecycle.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "framework/ads/AdsTestFixture.h"
#include "framework/ads/BannerPannelCollider.h"
#include "framework/ads/SmallBannerAdLifecycle.h"
#include "framework/core/IOrderedView.h"
#include "framework/core/OrderedViewsManager.h"
#include "framework/core/SceneLoaderBase.h"
#include "framework/core/ServiceFade.h"

namespace ORBEX::ADS::Core {
namespace {

using Position = Engine::Sdk::AdPosition;
using SceneManagement::SceneLoaderBase;

// A bare ordered view: it ignores its own visibility and only takes a place above the banner.
struct Dialog : IOrderedView {
  void OnVisibilityChanged(bool) override {}
};

// A second lifecycle type, as the game installs its own.
class TopBannerLifecycle : public SmallBannerAdLifecycle {
 public:
  Position GetPositionOnScene(const std::string&) override { return Position::TopCenter; }
};

// Collects the shown and hidden events in the order they arrive. The handlers capture the fixture,
// so they write into the list of the test that is running.
class BannerLifecycleTest : public Testing::AdsTestFixture {
 protected:
  void SetUp() override {
    AdsTestFixture::SetUp();
    AdsManager::OnBannerShown() += [this] { events.emplace_back("BannerShown"); };
    AdsManager::OnBannerHidden() += [this] { events.emplace_back("BannerHidden"); };
  }
  // Asks the SDK's view itself, while GetBannerVisible gives the framework's idea of it. The two
  // are checked separately, and having no view counts as not on screen.
  bool BannerOnScreen() { return AdsManager::bannerView() && AdsManager::bannerView()->IsVisible(); }
  void SwitchTo(const std::string& scene) {
    SceneLoaderBase::SwitchToScene(scene, 0.2f);
    // Two seconds leave ample time for the 0.2 fade, so the callers' checks see the new scene
    // fully visible.
    world.runtime().RunFor(2.0f);
  }
};

TEST_F(BannerLifecycleTest, ABannerAskedForBeforeTheStartAppearsOnceTheSdkIsUp) {
  AdsManager::ShowSmallBanner();
  // The request is kept but nothing can show yet; StartAds alone turns it into a visible banner,
  // with no second request.
  EXPECT_FALSE(AdsManager::GetBannerVisible());
  StartAds();
  EXPECT_TRUE(AdsManager::GetBannerVisible());
  EXPECT_TRUE(BannerOnScreen());
  EXPECT_EQ(AdsManager::GetAdPos(), Position::BottomCenter);
}

TEST_F(BannerLifecycleTest, ADialogAboveTheBannerHidesItUntilItGoes) {
  StartAds();
  ASSERT_TRUE(AdsManager::GetBannerVisible());
  Dialog dialog;
  // StartAds has already shown the banner once, so the list is emptied to leave just the pair that
  // the dialog causes.
  events.clear();
  OrderedViewsManager::AddView(&dialog, 5);
  EXPECT_FALSE(AdsManager::GetBannerVisible());
  EXPECT_FALSE(BannerOnScreen());
  OrderedViewsManager::RemoveView(&dialog);
  EXPECT_TRUE(AdsManager::GetBannerVisible());
  EXPECT_EQ(events, (std::vector<std::string>{"BannerHidden", "BannerShown"}));
}

// Forced values last until the screen begins to darken; those set while it is dark carry
// into the next scene.
TEST_F(BannerLifecycleTest, ForcedValuesEndWithTheSceneUnlessSetWhileTheScreenIsDark) {
  StartAds();
  auto* lifecycle = AdsManager::smallBannerLifecycle();
  AdsManager::HideSmallBanner();
  // Both values are forced while the screen is bright, so the darkening in SwitchTo drops them and
  // BottomCenter returns.
  AdsManager::SetBannerPosition(Position::TopLeft);
  EXPECT_FALSE(AdsManager::GetBannerVisible());
  SwitchTo("MenuB");
  EXPECT_TRUE(AdsManager::GetBannerVisible()) << "the next scene's own rule shows it";
  EXPECT_EQ(AdsManager::GetAdPos(), Position::BottomCenter);

  SceneLoaderBase::SwitchToScene("MenuA", 0.2f);
  // Half of the 0.2 fade: the screen is still darkening when the next values are forced.
  world.runtime().RunFor(0.1f);
  ASSERT_TRUE(lifecycle->screenIsFaded);
  EXPECT_FALSE(BannerOnScreen()) << "no banner while the screen darkens";
  AdsManager::ShowSmallBanner(Position::TopRight);
  // The request is only stored during the fade. It is applied once the screen is visible again,
  // which is why TopRight outlives this switch while TopLeft above did not.
  EXPECT_FALSE(BannerOnScreen());
  world.runtime().RunFor(2.0f);
  EXPECT_TRUE(BannerOnScreen());
  EXPECT_EQ(AdsManager::GetAdPos(), Position::TopRight);
}

TEST_F(BannerLifecycleTest, NeverInTheInitSceneNorWithTheBannerKindDisabled) {
  StartAds();
  auto* lifecycle = AdsManager::smallBannerLifecycle();
  EXPECT_FALSE(lifecycle->IsVisible("InitScene"));
  EXPECT_TRUE(lifecycle->IsVisible("MenuA"));
  // Leaves the banner kind out of the flags. The hide and show that follow then record the wish in
  // shouldVisible without putting a banner on screen.
  AdsInterop::SetEnabledAds(AdTypeFlags::Interstitial | AdTypeFlags::Rewarded);
  AdsManager::HideSmallBanner();
  AdsManager::ShowSmallBanner();
  EXPECT_FALSE(AdsManager::GetBannerVisible());
  EXPECT_TRUE(lifecycle->shouldVisible);
  AdsInterop::SetEnabledAds(AdTypeFlags::Everything);
  EXPECT_FALSE(AdsManager::GetBannerVisible()) << "only the next restore shows it";
  // Enabling the kind does not act on the stored wish by itself; the refresh evaluates the rules
  // again and shows the banner.
  AdsManager::RefreshSmallBannerForCurrentScene();
  EXPECT_TRUE(AdsManager::GetBannerVisible());
}

// The replaced lifecycle must leave the ordered views: otherwise a dialog that comes and goes
// while the screen is dark switches the banner on again during the fade.
TEST_F(BannerLifecycleTest, AReplacedLifecycleCannotShowTheBannerAgain) {
  auto first = std::make_shared<SmallBannerAdLifecycle>();  // kept alive to see what it does
  AdsManager::InstallBannerLifecycle(first);
  StartAds();
  ASSERT_TRUE(AdsManager::GetBannerVisible());
  AdsManager::InstallBannerLifecycle(std::make_shared<TopBannerLifecycle>());
  auto* lifecycle = AdsManager::smallBannerLifecycle();
  EXPECT_TRUE(lifecycle->IsVisible()) << "the state carries over";
  // The cast matches both lifecycle types. The two differ in run-time type, so Equals would not
  // treat them as one receiver; a count of 1 means that the first has left and the second has
  // joined.
  EXPECT_EQ(std::count_if(ServiceFade::Receivers().begin(), ServiceFade::Receivers().end(),
                          [](IFadeCallbackReceiver* r) { return dynamic_cast<BaseBannerLifecycle*>(r) != nullptr; }),
            1);

  SceneLoaderBase::SwitchToScene("MenuB", 0.2f);
  world.runtime().RunFor(0.1f);
  ASSERT_TRUE(lifecycle->screenIsFaded);
  Dialog dialog;
  OrderedViewsManager::AddView(&dialog, 5);
  OrderedViewsManager::RemoveView(&dialog);
  EXPECT_FALSE(BannerOnScreen());
  world.runtime().RunFor(2.0f);
  EXPECT_TRUE(BannerOnScreen());
  EXPECT_EQ(AdsManager::GetAdPos(), Position::TopCenter);
  // A dialog still hides the new lifecycle's banner.
  OrderedViewsManager::AddView(&dialog, 5);
  EXPECT_FALSE(BannerOnScreen());
  // The dialog is a local object, so it leaves the ordered views before the test returns.
  OrderedViewsManager::RemoveView(&dialog);
}

// A camera showing x 0..20, y 0..10 on a 2000 x 1000 screen: 100 px per world unit.
TEST_F(BannerLifecycleTest, TheColliderCoversTheBannerFromItsAnchor) {
  // The screen is twice as wide as it is high. An orthographic size of 5 is half the view's
  // height, giving 10 units by 20 around the centre (10, 5), and 1000 px over 10 units makes 100
  // px a unit.
  Engine::Screen::SetSize(2000, 1000);
  auto* camGo = Engine::GameObject::Create("Main Camera");
  camGo->SetTag("MainCamera");
  camGo->GetTransform()->SetPosition({10, 5, -10});
  auto* camera = camGo->AddComponent<Engine::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(5);
  auto* holder = Engine::GameObject::Create("BannerArea");
  auto* box = holder->AddComponent<Engine::BoxCollider2D>();
  auto* collider = holder->AddComponent<BannerPannelCollider>();
  EXPECT_EQ(box->Size(), (Engine::Vector2{0, 0})) << "no banner: an empty box";
  // Even without a banner the holder sits at the bottom centre: 0.5 * 20 = 10 across and 0 up.
  EXPECT_NEAR(holder->GetTransform()->Position().x, 10, 1e-4f);
  EXPECT_NEAR(holder->GetTransform()->Position().y, 0, 1e-4f);
  StartAds();
  (void)collider;

  struct Case {
    Position position;
    Engine::Vector2 anchor;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {Position::TopCenter, {0.5f, 1}},
      {Position::BottomLeft, {0, 0}},
      {Position::TopRight, {1, 1}},
      {Position::BottomCenter, {0.5f, 0}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(Engine::Sdk::AdPositionName(c.position));
    AdsManager::ShowSmallBanner(c.position);
    // The position forced by the first show survives the hide, so the show without a position
    // comes back at the same place.
    AdsManager::HideSmallBanner();
    AdsManager::ShowSmallBanner();  // each show raises the update
    const Engine::Vector2 px = AdsManager::GetBannerSizeInPX();
    // With a zero size the expected box would be empty too, and the checks below would prove
    // nothing.
    ASSERT_GT(px.x, 0);
    const float w = px.x / 100, h = px.y / 100;
    // The box exceeds the banner by a tenth of its height on each side. A 320 x 50 px banner is
    // 3.2 x 0.5 units, so the box is 3.3 x 0.6.
    EXPECT_NEAR(box->Size().x, w + h * 0.2f, 1e-3f);
    EXPECT_NEAR(box->Size().y, h * 1.2f, 1e-3f);
    // Moves the box from the anchor to the banner's middle. For 3.2 x 0.5 units at BottomLeft the
    // offset is (1.6, 0.25); at TopRight it is (-1.6, -0.25); a centred anchor gives 0 across.
    EXPECT_NEAR(box->Offset().x, (1 - 2 * c.anchor.x) * w / 2, 1e-3f);
    EXPECT_NEAR(box->Offset().y, (1 - 2 * c.anchor.y) * h / 2, 1e-3f);
    EXPECT_NEAR(holder->GetTransform()->Position().x, c.anchor.x * 20, 1e-3f);
    EXPECT_NEAR(holder->GetTransform()->Position().y, c.anchor.y * 10, 1e-3f);
  }
}

}  // namespace
}  // namespace ORBEX::ADS::Core
