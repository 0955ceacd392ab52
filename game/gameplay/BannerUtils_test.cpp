// The banner offset helper against the ad stand-in: an element tracked before the SDK is up
// waits for the runner, rises by the banner's height in its canvas's units while the banner
// shows, goes home when it hides or small banners are turned off, and a destroyed one is skipped.
#include "game/gameplay/BannerUtils.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/ads/AdsTestFixture.h"

namespace Game::Scripts::Ads {
namespace {

using Engine::GameObject;
using Engine::Vector2;

class BannerUtilsTest : public ORBEX::Testing::AdsTestFixture {
 protected:
  void SetUp() override {
    AdsTestFixture::SetUp();
    GameObject* root = GameObject::Create("Hud");
    root->AddComponent<Engine::UI::RectTransform>();
    canvas = root->AddComponent<Engine::UI::Canvas>();
    canvas->SetScaleFactor(2.0f);
    button = Element("Play", {10, 20});
    other = Element("Shop", {0, 40});
  }
  Engine::UI::RectTransform* Element(const char* name, Vector2 at) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform()->SetParent(canvas->GetTransform(), false);
    auto* rect = object->AddComponent<Engine::UI::RectTransform>();
    rect->SetAnchoredPosition(at);
    return rect;
  }
  Engine::UI::Canvas* canvas = nullptr;
  Engine::UI::RectTransform* button = nullptr;
  Engine::UI::RectTransform* other = nullptr;
};

TEST_F(BannerUtilsTest, TrackedElementsRiseByTheBannersHeightWhileItShowsAndGoHomeAfter) {
  BannerUtils::Track(button, canvas);
  BannerUtils::Track(other, canvas);
  BannerUtils::Track(nullptr, canvas);  // nothing to track
  EXPECT_NE(GameObject::Find("BannerUtilsRunner"), nullptr) << "the SDK is not up: the runner retries";
  EXPECT_FALSE(BannerUtils::Initialized());

  StartAds();
  ORBEX::AdsManager::ShowSmallBanner();
  world.runtime().RunFor(2.0f);
  ASSERT_TRUE(BannerUtils::Initialized());
  EXPECT_EQ(GameObject::Find("BannerUtilsRunner"), nullptr) << "the runner goes once the helper is up";
  ASSERT_TRUE(BannerUtils::IsReady());
  const float height = BannerUtils::GetHeightInPixels();
  ASSERT_GT(height, 0);
  EXPECT_FLOAT_EQ(BannerUtils::GetHeightInCanvasUnits(canvas), height / 2);
  EXPECT_EQ(button->AnchoredPosition(), Vector2(10, 20 + height / 2));
  EXPECT_EQ(other->AnchoredPosition(), Vector2(0, 40 + height / 2));

  BannerUtils::Track(button, canvas);  // tracked again: the home stays the first one
  EXPECT_EQ(button->AnchoredPosition(), Vector2(10, 20 + height / 2));

  GameObject::DestroyImmediate(other->GetGameObject());
  ORBEX::AdsManager::HideSmallBanner();
  world.runtime().RunFor(0.5f);
  EXPECT_EQ(button->AnchoredPosition(), Vector2(10, 20));
  EXPECT_TRUE(log.Contains("[BannerUtils] Reset Play to (10, 20)"));
  EXPECT_FALSE(log.Contains("Reset Shop")) << "the destroyed element is skipped";
}

TEST_F(BannerUtilsTest, WithSmallBannersTurnedOffNothingMovesAndNothingIsReadyBeforeTheSdk) {
  EXPECT_FALSE(BannerUtils::IsReady());
  EXPECT_EQ(BannerUtils::GetHeightInPixels(), 0);
  StartAds();
  ORBEX::ADS::Core::AdsInterop::SetEnabledAds(ORBEX::AdTypeFlags::Interstitial);  // no small banners
  ORBEX::AdsManager::ShowSmallBanner();
  BannerUtils::Track(button, canvas);
  world.runtime().RunFor(2.0f);
  ASSERT_TRUE(BannerUtils::Initialized());
  EXPECT_TRUE(log.Contains("[BannerUtils] Ads enabled: False"));
  EXPECT_EQ(button->AnchoredPosition(), Vector2(10, 20));
}

}  // namespace
}  // namespace Game::Scripts::Ads
