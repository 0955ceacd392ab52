#pragma once
// AdBoard: the board painted on an in-world ad placement (its local unit square, x and y
// from -0.5 to 0.5) and what a tap on the screen hits of those boards.
#include <array>

#include "engine/core/MathTypes.h"

namespace Engine::Sdk {
class AdPlacement;
}

namespace Engine::SdkView {

class AdBoard {
 public:
  // World corners: bottom-left, top-left, top-right, bottom-right.
  static std::array<Vector3, 4> Corners(const Sdk::AdPlacement& placement);
  // The showing board nearest the camera under a screen point (pixels, bottom-left origin),
  // or null; null too without a camera to look through. The camera is the one the in-game
  // ad SDK was given, else the main camera, else the last drawn.
  static Sdk::AdPlacement* At(Vector2 screenPoint);
};

}  // namespace Engine::SdkView
