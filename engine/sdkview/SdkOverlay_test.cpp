#include "engine/sdkview/SdkOverlay.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/video/TestMovieWriter.h"

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/sdk/MoviePlayer.h"
#include "engine/sdkview/SdkViewTest.h"
#include "engine/ui/UITestFixture.h"

namespace Engine::SdkView {
namespace {

class SdkOverlayTest : public Testing::SdkViewTest {
 protected:
  SdkOverlayTest() {
    // The game's UI: one full-screen image that records its pointer events.
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<UI::Canvas>();
    canvas->AddComponent<UI::GraphicRaycaster>();
    GameObject* image = GameObject::Create("GameUi");
    image->GetTransform()->SetParent(canvas->GetTransform(), false);
    auto* rect = UI::RectTransform::Ensure(image);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    image->AddComponent<UI::Image>();
    image->AddComponent<UI::Testing::EventRecorder>(&uiLog);
    UI::EventSystem::EnsureExists();
    UI::Canvas::ForceUpdateCanvases();
  }

  void Tap(Vector2 point) {
    ScriptedInput& input = InputSystem::Current().Scripted();
    input.Tap(point);
    while (input.Busy()) runtime().Step();
    runtime().RunFrames(2);
  }
  bool UiClicked() const { return std::find(uiLog.begin(), uiLog.end(), "GameUi:click") != uiLog.end(); }

  std::vector<std::string> uiLog;
};

TEST_F(SdkOverlayTest, TapsOnAFullscreenAdCloseOrClickItAndNeverReachTheUi) {
  struct Case {
    const char* name;
    bool onCloseButton;
    bool clicked;
  };
  const Case cases[] = {{"close button", true, false}, {"body", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    uiLog.clear();
    auto manager = ShowInterstitial();
    bool clicked = false, closed = false;
    manager->Events(Sdk::AdType::Interstitial).Clicked.Add([&] { clicked = true; });
    manager->Events(Sdk::AdType::Interstitial).Closed.Add([&] { closed = true; });
    Sdk::FullscreenAdState ad;
    ASSERT_TRUE(Sdk::AdMediation::TryGetFullscreenAd(ad));
    const Vector2 centre = ad.closeButton.Center();
    Tap(c.onCloseButton ? Vector2(centre.x, kHeight - centre.y) : Vector2(200, 300));
    EXPECT_EQ(clicked, c.clicked);
    EXPECT_EQ(closed, c.onCloseButton) << "the close button closes at once, ahead of the ad's length";
    EXPECT_FALSE(UiClicked());
    EXPECT_TRUE(uiLog.empty()) << uiLog.front();
    runtime().RunFor(4.0f);  // the body tap leaves the ad to run out
    EXPECT_FALSE(Sdk::AdMediation::IsFullscreenAdOnScreen());
  }
  Tap({200, 300});
  EXPECT_TRUE(UiClicked()) << "with the ad gone, the UI gets taps again";
}

TEST_F(SdkOverlayTest, ABannerTapClicksTheBannerOnlyWhereItIs) {
  auto manager = Sdk::AdMediation::BuildManager().Build();
  auto view = manager->GetBannerView(Sdk::AdSize::Banner);
  view->SetPosition(Sdk::AdPosition::BottomCenter);
  view->SetActive(true);
  runtime().RunFor(2.0f);
  ASSERT_TRUE(view->IsVisible());
  int clicks = 0;
  view->OnClicked.Add([&](Sdk::AdBannerView&) { ++clicks; });
  const Rect r = view->RectInPixels();
  Tap({r.Center().x, kHeight - r.Center().y});
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(UiClicked());
  Tap({r.Center().x, kHeight / 2});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(UiClicked()) << "above the banner the UI is reached";
}

TEST_F(SdkOverlayTest, AMouseClickEndsACancellableMovie) {
  ASSERT_TRUE(Engine::Testing::TestMovieWriter::Write(std::filesystem::path(Application::StreamingAssetsPath()) / "splash.avi", {}));
  ASSERT_TRUE(Sdk::MoviePlayer::PlayFullScreen("splash.avi", Color::Black(), Sdk::MovieControlMode::CancelOnInput,
                                               Sdk::MovieScalingMode::AspectFit));
  ScriptedInput& input = InputSystem::Current().Scripted();
  input.MouseMove({400, 300});
  input.MouseDown(0);
  runtime().Step();
  input.MouseUp(0);
  runtime().RunFrames(3);
  EXPECT_FALSE(Sdk::MoviePlayer::IsPlaying());
  EXPECT_FALSE(UiClicked());
}

}  // namespace
}  // namespace Engine::SdkView
