#pragma once
// SdkTapRouter: sends a press (screen pixels, bottom-left origin) to the SDK surface under
// it, topmost first: the fullscreen ad (its close button closes, elsewhere is a click),
// the splash movie (a tap), the review sheet (taken, nothing to do), a banner (a click),
// then the nearest in-world ad board that takes clicks. SDK surfaces get taps ahead of the
// game's UI.
#include "engine/core/MathTypes.h"
#include "engine/input/KeyCode.h"

namespace Engine::SdkView {

class SdkTapRouter {
 public:
  // True when a surface took the press.
  static bool Route(Vector2 screenPoint);
  // True when a surface covers the point, so the game's UI must not see it.
  static bool Covers(Vector2 screenPoint);
  // True while a surface takes all input from the game: a fullscreen ad, the movie, the
  // review sheet.
  static bool TakesAllInput();
  // A key going down while a surface takes all input: back (Escape) closes a fullscreen ad
  // or ends a movie that input cancels; other keys are swallowed.
  static void KeyDown(KeyCode key);
};

}  // namespace Engine::SdkView
