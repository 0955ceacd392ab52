#pragma once
// BannerUtils: keeps chosen UI elements clear of the small banner ad. A tracked element is
// raised by the banner's height (in its canvas's units) while the banner shows and goes back
// to where it was when it hides, or when small banners are turned off. The ad SDK may start
// after the first element is tracked: a runner object, kept across scene loads, retries every
// half second until the ad manager has its banner view. Elements destroyed since are skipped.
// Nothing in the game tracks an element yet.
#include "engine/core/MathTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Game::Scripts::Ads {

class BannerUtils {
 public:
  static constexpr float kRetrySeconds = 0.5f;

  static bool IsReady();
  static Engine::Rect GetRectInPixels();
  static float GetHeightInPixels();
  static float GetHeightInCanvasUnits(const Engine::UI::Canvas* canvas);
  static void Track(Engine::UI::RectTransform* target, Engine::UI::Canvas* canvas);

  // One retry of the runner; true once the helper is initialised.
  static bool TryInitialize();
  static bool Initialized();

 private:
  static void CheckAdsState();
  static void ApplyOffsets();
  static void ResetAll();
  static void EnsureRunner();
};

}  // namespace Game::Scripts::Ads
