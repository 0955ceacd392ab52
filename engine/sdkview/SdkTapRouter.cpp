/*
 * Matches a screen point against the SDK's surfaces in a fixed order, from fullscreen ones down to
 * in-world boards. Route acts on the first match and stops there, while Covers only answers and
 * clicks nothing. No state is kept here: each call asks the SDK classes again what is showing.
 */
#include "engine/sdkview/SdkTapRouter.h"

#include "engine/sdk/AdMediation.h"
#include "engine/sdk/AdPlacement.h"
#include "engine/sdk/MoviePlayer.h"
#include "engine/sdk/ReviewManager.h"
#include "engine/sdkview/AdBoard.h"
#include "engine/sdkview/SdkScreen.h"

namespace Engine::SdkView {

namespace {
// The review sheet's rect, as SdkPainter lays it out (bottom-left origin).
Rect ReviewSheetRect() {
  // An 800 x 600 screen gives {80, 0, 640, 210}, a strip along the bottom edge.
  const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
  return {w * 0.1f, 0, w * 0.8f, h * 0.35f};
}

Sdk::AdBannerView* BannerAt(Vector2 screenPoint) {
  // Banner rects are in top-left coordinates, unlike the review sheet's, so the point is converted
  // before the test.
  const Vector2 topLeft = ToTopLeft(screenPoint);
  for (const Sdk::BannerState& banner : Sdk::AdMediation::VisibleBanners())
    if (banner.view && banner.rect.Contains(topLeft)) return banner.view.get();
  return nullptr;
}

// The board the press lands on, when it takes clicks; a board that does not lets taps by.
Sdk::AdPlacement* ClickableBoardAt(Vector2 screenPoint) {
  Sdk::AdPlacement* board = AdBoard::At(screenPoint);
  return board && board->ClickInteraction() ? board : nullptr;
}
}  // namespace

bool SdkTapRouter::Route(Vector2 screenPoint) {
  Sdk::FullscreenAdState ad;
  if (Sdk::AdMediation::TryGetFullscreenAd(ad)) {
    if (ad.closeButton.Contains(ToTopLeft(screenPoint))) Sdk::AdMediation::CloseFullscreenAd();
    else Sdk::AdMediation::ClickFullscreenAd();
    return true;
  }
  if (Sdk::MoviePlayer::IsPlaying()) {
    Sdk::MoviePlayer::Tap();
    return true;
  }
  // Only presses inside the sheet stop here; one beside it goes on to banners and boards.
  if (Sdk::ReviewManager::IsReviewSheetShown() && ReviewSheetRect().Contains(screenPoint)) return true;
  if (Sdk::AdBannerView* banner = BannerAt(screenPoint)) {
    banner->Click();
    return true;
  }
  if (Sdk::AdPlacement* board = ClickableBoardAt(screenPoint)) {
    board->Click();
    return true;
  }
  return false;
}

bool SdkTapRouter::Covers(Vector2 screenPoint) {
  if (Sdk::AdMediation::IsFullscreenAdOnScreen() || Sdk::MoviePlayer::IsPlaying()) return true;
  if (Sdk::ReviewManager::IsReviewSheetShown() && ReviewSheetRect().Contains(screenPoint)) return true;
  return BannerAt(screenPoint) != nullptr || ClickableBoardAt(screenPoint) != nullptr;
}

bool SdkTapRouter::TakesAllInput() {
  // Unlike in Covers, the sheet counts wherever the pointer is.
  return Sdk::AdMediation::IsFullscreenAdOnScreen() || Sdk::MoviePlayer::IsPlaying() ||
         Sdk::ReviewManager::IsReviewSheetShown();
}

void SdkTapRouter::KeyDown(KeyCode key) {
  if (key != KeyCode::Escape) return;
  // The ad is tested first, so one Escape never acts on both the ad and the movie.
  if (Sdk::AdMediation::IsFullscreenAdOnScreen()) Sdk::AdMediation::CloseFullscreenAd();
  else if (Sdk::MoviePlayer::IsPlaying()) Sdk::MoviePlayer::Tap();  // ends a movie that any input cancels
}

}  // namespace Engine::SdkView
