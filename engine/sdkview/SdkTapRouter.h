#pragma once
// SdkTapRouter: sends a press (screen pixels, bottom-left origin) to the SDK surface under
// it, topmost first: the fullscreen ad (its close button closes, elsewhere is a click),
// the splash movie (a tap), the review sheet (taken, nothing to do), a banner (a click).
#include "engine/core/MathTypes.h"

namespace Engine::SdkView {

class SdkTapRouter {
 public:
  // True when a surface took the press.
  static bool Route(Vector2 screenPoint);
  // True when a surface covers the point, so the game's UI must not see it.
  static bool Covers(Vector2 screenPoint);
};

}  // namespace Engine::SdkView
