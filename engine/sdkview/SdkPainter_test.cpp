#include "engine/sdkview/SdkPainter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/GameWindow.h"
#include "engine/render/Texture2D.h"
#include "engine/sdk/AdPlacement.h"
#include "engine/sdk/InGameAds.h"
#include "engine/sdk/MoviePlayer.h"
#include "engine/sdk/ReviewManager.h"
#include "engine/sdkview/PaintListReader.h"
#include "engine/sdkview/SdkViewTest.h"
#include "engine/testing/VirtualDisplay.h"
#include "engine/video/TestMovieWriter.h"

namespace Engine::SdkView {
namespace {

using Testing::FindRects;
using Testing::FindText;
using Testing::SdkViewTest;

// Allows half a pixel of overhang on each side for rounding: with the outer edge at 10, an inner
// edge at 9.6 passes and one at 9.4 does not.
bool Inside(Rect inner, Rect outer) {
  return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.XMax() <= outer.XMax() + 0.5f &&
         inner.YMax() <= outer.YMax() + 0.5f;
}

using SdkPainterTest = SdkViewTest;

TEST_F(SdkPainterTest, NothingOnScreenPaintsNothing) {
  Painted painted = Paint();
  // The screen layer is there even when empty; the world layer is not.
  ASSERT_NE(painted.screen, nullptr);
  EXPECT_TRUE(painted.screen->Quads().empty());
  EXPECT_TRUE(painted.world.empty());
}

TEST_F(SdkPainterTest, AFullscreenAdCoversTheScreenWithItsLabelCountdownAndCloseButton) {
  ShowInterstitial();
  Sdk::FullscreenAdState ad;
  ASSERT_TRUE(Sdk::AdMediation::TryGetFullscreenAd(ad));
  Painted painted = Paint();
  ASSERT_NE(painted.screen, nullptr);
  // Refers into painted, which has to outlive it.
  const PaintLayer& layer = *painted.screen;
  const Rect screen{0, 0, kWidth, kHeight};
  ASSERT_FALSE(FindRects(layer, screen).empty()) << "a full-screen panel";
  // Compares addresses: the match must be the very first quad in the layer, and so be painted
  // before the rest.
  EXPECT_EQ(FindRects(layer, screen).front(), &layer.Quads().front()) << "the panel lies under everything else";

  auto label = FindText(layer, "Test advertisement · Interstitial", true);
  ASSERT_TRUE(label);
  EXPECT_TRUE(Inside(*label, screen));
  EXPECT_TRUE(FindText(layer, "Closes in 3 s", false));

  // The close button sits at the stand-in's top-right rect, flipped to bottom-left pixels.
  const Rect close{ad.closeButton.x, kHeight - ad.closeButton.y - ad.closeButton.height, ad.closeButton.width,
                   ad.closeButton.height};
  EXPECT_GT(close.y, kHeight / 2) << "top of the screen";
  ASSERT_FALSE(FindRects(layer, close).empty());
  auto cross = FindText(layer, "X", true);
  ASSERT_TRUE(cross);
  EXPECT_TRUE(Inside(*cross, close));

  // The extra 0.05 s takes the time left below 2 even if the full 3 seconds remained: 1.95 still
  // rounds up to 2.
  runtime().RunFor(1.05f);
  EXPECT_TRUE(FindText(*Paint().screen, "Closes in 2 s", false)) << "the countdown follows the clock";
}

TEST_F(SdkPainterTest, BannersAreStripsAtTheirPositions) {
  struct Case {
    const char* name;
    Sdk::AdPosition position;
    bool atTop;
  };
  const Case cases[] = {
      {"top centre", Sdk::AdPosition::TopCenter, true},
      {"bottom left", Sdk::AdPosition::BottomLeft, false},
  };
  auto manager = Sdk::AdMediation::BuildManager().Build();
  auto view = manager->GetBannerView(Sdk::AdSize::Banner);
  view->SetActive(true);
  runtime().RunFor(2.0f);
  ASSERT_TRUE(view->IsVisible());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same view is moved, and no frames are run before painting, so the new position has to
    // count at once.
    view->SetPosition(c.position);
    const Rect r = view->RectInPixels();
    const Rect strip{r.x, kHeight - r.y - r.height, r.width, r.height};
    Painted painted = Paint();
    // Exactly one match, so the strip is not painted twice at its place.
    ASSERT_EQ(FindRects(*painted.screen, strip).size(), 1u);
    EXPECT_EQ(strip.YMax() > kHeight / 2, c.atTop);
    // The label comes from the banner's own state, so the test does not depend on its wording.
    auto label = FindText(*painted.screen, Sdk::AdMediation::VisibleBanners().front().label, true);
    ASSERT_TRUE(label);
    EXPECT_TRUE(Inside(*label, strip));
  }
  view->SetActive(false);
  EXPECT_TRUE(Paint().screen->Quads().empty()) << "a hidden banner is not painted";
}

TEST_F(SdkPainterTest, TheMovieAndTheReviewSheetShowWhileTheyRun) {
  // A 16:9 movie of half a second on an 800 x 600 screen: fitted, with bars above and below.
  ASSERT_TRUE(
      Engine::Testing::TestMovieWriter::Write(std::filesystem::path(Application::StreamingAssetsPath()) / "splash.avi",
                                              {}));
  const Color background{0.2f, 0.3f, 0.9f, 1};
  ASSERT_TRUE(Sdk::MoviePlayer::PlayFullScreen("splash.avi", background, Sdk::MovieControlMode::Hidden,
                                               Sdk::MovieScalingMode::AspectFit));
  Painted painted = Paint();
  auto panels = FindRects(*painted.screen, {0, 0, kWidth, kHeight});
  // Only the background matches the full screen, as the fitted picture is lower than that.
  ASSERT_EQ(panels.size(), 1u);
  EXPECT_EQ(panels.front()->color, background);
  // The background and the picture, with the picture last and so on top.
  ASSERT_EQ(painted.screen->Quads().size(), 2u);
  const PaintQuad& picture = painted.screen->Quads().back();
  ASSERT_TRUE(picture.texture);
  EXPECT_EQ(picture.texture->Width(), 64);
  EXPECT_NEAR(picture.corners[0].x, 0, 0.5f);
  // The picture is 800 * 9 / 16 = 450 high, which leaves (600 - 450) / 2 = 75 below it.
  EXPECT_NEAR(picture.corners[0].y, (kHeight - kWidth * 9 / 16) / 2, 0.5f);
  EXPECT_NEAR(picture.corners[2].x, kWidth, 0.5f);
  // Just longer than the movie, which must then leave neither picture nor background.
  runtime().RunFor(0.6f);
  EXPECT_TRUE(Paint().screen->Quads().empty()) << "the picture goes with the movie";

  // Set before the request is made, so that it finishes well within the one-second wait.
  Sdk::SdkSettings::Current().review.requestLatency = 0.1f;
  Sdk::ReviewManager review;
  auto request = review.RequestReviewFlow();
  ASSERT_TRUE(runtime().RunUntil([&] { return request->IsDone(); }, 1.0f));
  // Launching takes the finished request's result, so the wait above has to come first.
  auto launch = review.LaunchReviewFlow(request->GetResult());
  ASSERT_TRUE(runtime().RunUntil([] { return Sdk::ReviewManager::IsReviewSheetShown(); }, 1.0f));
  EXPECT_TRUE(FindText(*Paint().screen, "Rate this game", true));
  // Nothing is tapped: the sheet goes away by itself, and the launch reports done once it has.
  ASSERT_TRUE(runtime().RunUntil([&] { return launch->IsDone(); }, 5.0f));
  EXPECT_TRUE(Paint().screen->Quads().empty());
}

TEST_F(SdkPainterTest, PlacementsShowingAnAdGetABoardAtTheirTransform) {
  GameObject* object = GameObject::Create("Billboard");
  object->GetTransform()->SetPosition({10, 2, 5});
  object->GetTransform()->SetLocalScale({4, 2, 1});
  auto* placement = object->AddComponent<Sdk::AdPlacement>();
  EXPECT_TRUE(Paint().world.empty()) << "the in-game ad SDK is not started";

  Sdk::InGameAds::SetConsent(true);
  Sdk::InGameAds::Start();
  ASSERT_TRUE(placement->IsShowingAd());
  Painted painted = Paint();
  ASSERT_EQ(painted.world.size(), 1u);
  const auto& quads = painted.world.front()->Quads();
  ASSERT_GT(quads.size(), 1u) << "the board and its label";
  // Half the scale to each side of the position: 10 - 2 and 2 - 1 give this corner, 10 + 2 and 2 +
  // 1 the opposite one.
  EXPECT_EQ(quads.front().corners[0], Vector3(8, 1, 5));
  EXPECT_EQ(quads.front().corners[2], Vector3(12, 3, 5));
  // Starts at 1 because quad 0 is the board itself; the rest belong to its label.
  for (std::size_t i = 1; i < quads.size(); ++i) {
    SCOPED_TRACE(i);
    for (const Vector3& c : quads[i].corners) {
      EXPECT_TRUE(c.x >= 8 && c.x <= 12 && c.y >= 1 && c.y <= 3) << "the label stays on the board";
    }
  }
  // Stopping the SDK takes the board away although the placement still exists.
  Sdk::InGameAds::Stop();
  EXPECT_TRUE(Paint().world.empty());
}

// A world whose screen is a real window of the given size, with the SDK overlay installed.
struct WindowedWorld {
  // Declared before the window, so it is built first and destroyed last: the window goes away
  // while its world still exists.
  Engine::Testing::TestWorld world;
  GameWindow window;
  WindowedWorld(int width, int height) : world(Options(width, height)) {}
  // Returns false if the window cannot be opened, and then installs no overlay. The size is read
  // back from Screen, so window and screen agree.
  bool Open() {
    WindowSettings settings;
    settings.width = Screen::Width();
    settings.height = Screen::Height();
    settings.vsync = false;
    if (!window.Open(settings)) return false;
    SdkOverlay::Install();
    return true;
  }
  static RuntimeOptions Options(int width, int height) {
    RuntimeOptions options;
    // The world has to run with a display for the window to have something to show.
    options.application.headless = false;
    options.application.screenWidth = width;
    options.application.screenHeight = height;
    return options;
  }
};

// A scripted interstitial drawn in a real window on a virtual display, checked by pixel.
void DrawInterstitialInAWindow() {
  WindowedWorld windowed(640, 360);
  Engine::Testing::TestWorld& world = windowed.world;
  GameWindow& window = windowed.window;
  auto& ads = Sdk::SdkSettings::Current().ads;
  // Short delays let start-up and loading finish within the half second run before Show().
  ads.initLatency = 0.1f;
  ads.loadLatency = 0.1f;
  // Long enough for the ad to stay up until the pixels have been captured.
  ads.showLength = 5.0f;
  ads.pauseGameWhileFullscreen = false;
  ASSERT_TRUE(windowed.Open());
  auto manager = Sdk::AdMediation::BuildManager().Build();
  world.runtime().RunFor(0.5f);
  manager->Show(Sdk::AdType::Interstitial);
  ASSERT_TRUE(world.runtime().RunUntil([] { return Sdk::AdMediation::IsFullscreenAdOnScreen(); }, 1.0f));
  // Gives the window frames that contain the ad before it is captured.
  world.runtime().RunFrames(2);
  Sdk::FullscreenAdState ad;
  ASSERT_TRUE(Sdk::AdMediation::TryGetFullscreenAd(ad));

  const std::filesystem::path file = world.ProfileDir() / "interstitial.png";
  ASSERT_TRUE(window.SaveScreenshot(file.string()));
  // If this environment variable is set, the picture is copied to the path it names, replacing a
  // file already there; otherwise it stays in the profile directory.
  if (const char* keep = std::getenv("TC_KEEP_SCREENSHOT"))
    std::filesystem::copy_file(file, keep, std::filesystem::copy_options::overwrite_existing);
  std::unique_ptr<Texture2D> shot = window.Capture();
  ASSERT_NE(shot, nullptr);
  ASSERT_EQ(shot->Width(), 640);

  // Counts the pixels in the box that pass the test. The right and top edges are excluded, so a 40
  // x 40 box gives at most 1600.
  auto count = [&](Rect box, auto test) {
    int n = 0;
    for (int y = int(box.y); y < int(box.YMax()); ++y)
      for (int x = int(box.x); x < int(box.XMax()); ++x) n += test(shot->GetPixel(x, y)) ? 1 : 0;
    return n;
  };
  // The limits sit just above the ad background of 0.08, 0.09, 0.14, so each plain panel pixel
  // counts.
  auto dark = [](Color c) { return c.r < 0.2f && c.g < 0.2f && c.b < 0.25f; };
  // Takes in the close button at 0.92 and the white label, but not the countdown text, whose red
  // is 0.75.
  auto light = [](Color c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; };
  // Pixel rows count from the bottom, as the paint list does.
  EXPECT_EQ(count({10, 10, 40, 40}, dark), 1600) << "the panel covers the corners";
  EXPECT_EQ(count({590, 10, 40, 40}, dark), 1600);
  const Rect close{ad.closeButton.x, 360 - ad.closeButton.y - ad.closeButton.height, ad.closeButton.width,
                   ad.closeButton.height};
  // More than 30 of the 36 pixels must be light. The corner is used because the dark cross sits in
  // the middle of the button.
  EXPECT_GT(count({close.x + 2, close.y + 2, 6, 6}, light), 30) << "the close button's light corner";
  // The label is centred one text size above the middle, at 180 + 360 * 0.06 = 201.6, inside this
  // box. Glyphs fill only a small part of it, hence the low bound.
  EXPECT_GT(count({100, 180, 440, 60}, light), 200) << "the label across the middle";
}

// A red 16:9 movie on white in a tall window: red across the middle, white bars above and below.
void DrawMovieInAWindow() {
  WindowedWorld windowed(200, 300);
  Engine::Testing::TestWorld& world = windowed.world;
  GameWindow& window = windowed.window;
  ASSERT_TRUE(windowed.Open());
  Engine::Testing::TestMovie movie;
  // One colour throughout, so it does not matter which frame is on screen at the capture.
  movie.frames = std::vector<Color>(24, Color{1, 0, 0, 1});
  ASSERT_TRUE(
      Engine::Testing::TestMovieWriter::Write(std::filesystem::path(Application::StreamingAssetsPath()) / "red.avi",
                                              movie));
  ASSERT_TRUE(Sdk::MoviePlayer::PlayFullScreen("red.avi", Color::White(), Sdk::MovieControlMode::Hidden,
                                               Sdk::MovieScalingMode::AspectFit));
  // The movie has to be drawn before the capture, yet still be playing.
  world.runtime().RunFrames(3);
  std::unique_ptr<Texture2D> shot = window.Capture();
  ASSERT_NE(shot, nullptr);
  auto red = [](Color c) { return c.r > 0.8f && c.g < 0.2f && c.b < 0.2f; };
  auto white = [](Color c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; };
  // The picture is 200 x 112.5 pixels, centred: rows 94 to 206.
  for (int x : {2, 100, 197}) EXPECT_TRUE(red(shot->GetPixel(x, 150))) << x;
  for (int y : {20, 280}) EXPECT_TRUE(white(shot->GetPixel(100, y))) << y;
  // Runs past the end of the 24 frames, after which the movie must have stopped by itself.
  world.runtime().RunFor(1.1f);
  EXPECT_FALSE(Sdk::MoviePlayer::IsPlaying());
}

TEST(SdkPainterWindowed, ShowsAMovieFittedOnItsBackground) {
  // Has to come first: without it the child would start another child instead of drawing.
  if (Engine::Testing::InVirtualDisplayChild()) {
    DrawMovieInAWindow();
    return;
  }
  // Skips the test, and returns, on machines that cannot provide a virtual display.
  if (Engine::Testing::FindXvfbRun().empty()) GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb)";
  EXPECT_TRUE(
      Engine::Testing::RunSelfUnderVirtualDisplay("SdkPainterWindowed.ShowsAMovieFittedOnItsBackground", 200, 300));
}

TEST(SdkPainterWindowed, ShowsAScriptedInterstitialInAWindow) {
  // As above, the child draws and the parent only launches it. The name passed below must match
  // this suite and test, and the display size matches the 640 x 360 window.
  if (Engine::Testing::InVirtualDisplayChild()) {
    DrawInterstitialInAWindow();
    return;
  }
  if (Engine::Testing::FindXvfbRun().empty()) GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb)";
  EXPECT_TRUE(
      Engine::Testing::RunSelfUnderVirtualDisplay("SdkPainterWindowed.ShowsAScriptedInterstitialInAWindow", 640, 360));
}

}  // namespace
}  // namespace Engine::SdkView
